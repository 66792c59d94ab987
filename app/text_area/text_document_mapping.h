#pragma once

#include "render/styled_document.h"

#include <QString>

#include <vector>

class QTextBlock;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QFont;

namespace zv {

// The styled document a Qt text document shows: every run carries its face, size, weight,
// slant, underline and colours resolved against the document's default font, so the mapping
// back gives the same looks whatever the widget's defaults are by then.
StyledDocument styledDocumentOf(const QTextDocument& document);

// Replaces the whole content of the Qt document by the styled document. A line feed inside a
// run becomes a line break within its paragraph; tabs stay tabs.
//
// Qt lays out a line that offers no break opportunity in a time that grows with the square of
// its length (a megabyte of one letter takes minutes to show), and cannot wrap such a line.
// A stretch without white space longer than any word is therefore shown with a break
// opportunity every few characters, so it wraps anywhere and at once: a zero-width space
// marked in its format as shown in place of nothing. Text with words wraps as ever.
//
// A control character other than tab and carriage return is shown as the replacement
// character, marked as shown in place of that control character: Qt finds no glyph for a
// control character and would search the fonts for one each time it shows one.
//
// styledDocumentOf, and so every command, the area's display lines and its clipboard read the
// marked characters as what they are shown in place of.
void replaceContent(QTextDocument& document, const StyledDocument& styled);

// Inserts plain text at the cursor in the format, shown as replaceContent shows a paragraph's
// text (its stretches without white space broken, its control characters stood in for); a line
// feed begins a new paragraph. What is pasted or dropped into the area comes in this way.
void insertAsShown(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);

// A character shown in place of what the document holds: where it is within its block, and
// the text it stands for (nothing for a shown break).
struct ShownInPlace {
    int at;
    QString original;
};

// The block's characters shown in place of others, in ascending positions within the block.
std::vector<ShownInPlace> shownInPlaceOf(const QTextBlock& block);

// The characters from..end of the shown text, each shown in place of another read as what it
// stands for; `next` is the first of the ascending places not before `from`, and is moved
// past those it reads.
QString originalText(const QString& text, int from, int end,
                     std::vector<ShownInPlace>::const_iterator& next,
                     std::vector<ShownInPlace>::const_iterator last);

} // namespace zv
