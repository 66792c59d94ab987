#pragma once

#include "render/styled_document.h"

#include <vector>

class QTextBlock;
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
// marked in its format as a shown break, which styledDocumentOf, and so every command, the
// area's display lines and its clipboard leave out. Text with words wraps as ever.
void replaceContent(QTextDocument& document, const StyledDocument& styled);

// Where the block holds shown breaks, in ascending positions within the block.
std::vector<int> shownBreaksOf(const QTextBlock& block);

} // namespace zv
