#pragma once

#include "render/styled_document.h"

class QTextDocument;
class QFont;

namespace zv {

// The styled document a Qt text document shows: every run carries its face, size, weight,
// slant, underline and colours resolved against the document's default font, so the mapping
// back gives the same looks whatever the widget's defaults are by then.
StyledDocument styledDocumentOf(const QTextDocument& document);

// Replaces the whole content of the Qt document by the styled document. A line feed inside a
// run becomes a line break within its paragraph; tabs stay tabs.
void replaceContent(QTextDocument& document, const StyledDocument& styled);

} // namespace zv
