/*
 * Carries out the text area's cut, paste and open-file commands. Each stores the area's undo copy
 * first under UndoCopy::Store, so the copy holds the text before the command changes it. Opening
 * stores that copy before the dialog is shown, so even a cancelled open stores one. A chosen file
 * goes through readOpenedFile, which refuses binary files with a message. RTF is then loaded
 * straight into the area, and any other text goes through the caller's `shown` conversion and
 * displayHtml.
 */
#include "app/text_area/text_area_commands.h"

#include "app/shell/shell_dialogs.h"
#include "app/text_area/qt_text_area.h"
#include "engine/text_area_operations.h"
#include "engine/text_command.h"
#include "engine/text_file.h"
#include "render/display_html.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>

namespace zv {

void cutText(QtTextArea& area, UndoCopy undo) {
    if (undo == UndoCopy::Store)
        saveUndo(area);
    area.cut();
}

void pasteText(QtTextArea& area, QLineEdit& webAddress, UndoCopy undo) {
    if (!area.hasFocus()) {
        webAddress.setText(QApplication::clipboard()->text());
        return;
    }
    if (undo == UndoCopy::Store)
        saveUndo(area);
    area.paste();
}

namespace {

bool isRtf(std::string_view file) {
    // Compares only the first five characters; a shorter file compares its whole text and so never
    // matches.
    return file.substr(0, 5) == "{\\rtf";
}

// The text of the chosen file; nothing for a cancelled dialog, a file that cannot be read, or
// one holding a NUL byte, which is refused with a message.
std::optional<std::string> readOpenedFile(const QString& path, ShellDialogs& dialogs) {
    // A path of zero or one character is taken as no file chosen.
    if (path.size() <= 1)
        return std::nullopt;
    if (isBinaryFile(path.toStdString())) {
        dialogs.showMessage(notTextFileMessage(QFileInfo(path).fileName().toStdString()),
                            NOT_TEXT_FILE_CAPTION);
        return std::nullopt;
    }
    return readTextFile(path.toStdString());
}

} // namespace

bool openTextFile(QtTextArea& area, ShellDialogs& dialogs, UndoCopy undo,
                  const std::function<std::string(std::string_view file)>& shown) {
    if (undo == UndoCopy::Store)
        saveUndo(area);
    const std::optional<std::string> file =
        readOpenedFile(dialogs.openFileName("Text file (*.txt)"), dialogs);
    if (file && isRtf(*file))
        area.setRtf(*file);
    else if (file && !displayHtml(area, shown(*file)))
        showUnshownResult(dialogs);
    area.scrollToTop();
    return file.has_value();
}

} // namespace zv
