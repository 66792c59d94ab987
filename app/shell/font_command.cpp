#include "app/shell/font_command.h"

#include "app/shell/shell_dialogs.h"
#include "app/text_area/qt_text_area.h"

#include <QTextCursor>

namespace zv {
namespace {

// The dialog works in tenths of points, which the text area keeps as twips.
double pointSizeOf(const QFont& font) {
    return qRound(font.pointSizeF() * 10) / 10.0;
}

} // namespace

void runFontCommand(QtTextArea& area, ShellDialogs& dialogs, const FontChoiceCheck& check) {
    area.selectAll();
    const QFont shown = area.chosenQtFont();
    const std::optional<QFont> chosen = dialogs.chooseFont(shown);
    if (chosen && (!check || check(*chosen))) {
        QFont chosenFont(chosen->family());
        chosenFont.setPointSizeF(pointSizeOf(*chosen));
        chosenFont.setBold(chosen->bold());
        chosenFont.setItalic(chosen->italic());
        // Face, size, bold and italic go to the whole text with the chosen font.
        area.setChosenFont(chosenFont);
        if (chosen->underline()) {
            QTextCharFormat underline;
            underline.setFontUnderline(true);
            area.mergeCurrentCharFormat(underline);
        }
    }
    area.setFocus();
}

} // namespace zv
