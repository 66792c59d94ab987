/*
 * Lets the person choose the main text's font. The whole text is selected, the dialog opens on the
 * first character's font, and a chosen font that passes the optional check is merged over every
 * character.
 */
#include "app/font_command.h"

#include "app/qt_text_area.h"
#include "app/shell_dialogs.h"

#include <QTextCursor>

namespace zv {
namespace {

QTextCharFormat firstCharacterFormat(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

// The dialog works in tenths of points, which the text area keeps as twips.
double pointSizeOf(const QFont& font) {
    // This rounds to one decimal: 11.96 points becomes 120 tenths, so 12.0.
    return qRound(font.pointSizeF() * 10) / 10.0;
}

} // namespace

void runFontCommand(QtTextArea& area, ShellDialogs& dialogs, const FontChoiceCheck& check) {
    area.selectAll();
    const QTextCharFormat current = firstCharacterFormat(*area.document());
    // Unset attributes of the character's format come from the document's default font.
    const QFont shown = current.font().resolve(area.document()->defaultFont());
    const std::optional<QFont> chosen = dialogs.chooseFont(shown);
    if (chosen && (!check || check(*chosen))) {
        QTextCharFormat format;
        format.setFontFamilies({chosen->family()});
        format.setFontPointSize(pointSizeOf(*chosen));
        // Style attributes are set only when they change, so an untouched style is not forced on
        // mixed text.
        if (chosen->bold() != shown.bold()) {
            format.setFontWeight(chosen->bold() ? QFont::Bold : QFont::Normal);
        }
        if (chosen->italic() != shown.italic()) {
            format.setFontItalic(chosen->italic());
        }
        if (chosen->underline() != shown.underline()) {
            format.setFontUnderline(chosen->underline());
        }
        area.mergeCurrentCharFormat(format);
        QFont chosenFont(chosen->family());
        chosenFont.setPointSizeF(pointSizeOf(*chosen));
        area.setChosenFont(chosenFont);
    }
    area.setFocus();
}

} // namespace zv
