/*
 * Carries out cut, paste and open-file commands on the text area, storing its undo copy first
 * under UndoCopy::Store. Opening passes `lines` on to readTextFile and shows every file it reads
 * through the caller's `shown` conversion and displayHtml.
 */
#include "app/text_area_commands.h"

#include "app/qt_text_area.h"
#include "app/shell_dialogs.h"
#include "engine/text_area_operations.h"
#include "engine/text_command.h"
#include "engine/text_file.h"
#include "render/display_html.h"

#include <QApplication>
#include <QClipboard>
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

bool openTextFile(QtTextArea& area, ShellDialogs& dialogs, UndoCopy undo, int lines,
                  const std::function<std::string(std::string_view file)>& shown) {
    if (undo == UndoCopy::Store)
        saveUndo(area);
    const QString path = dialogs.openFileName("Text file (*.txt)");
    std::optional<std::string> file;
    // With a path of zero or one character, nothing is read: file stays empty, the text is left as
    // it was, and false is returned after the scroll to the top.
    if (path.size() > 1)
        file = readTextFile(path.toStdString(), lines);
    if (file && !displayHtml(area, shown(*file)))
        showUnshownResult(dialogs);
    area.scrollToTop();
    return file.has_value();
}

} // namespace zv
