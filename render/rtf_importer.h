#pragma once

#include "render/styled_document.h"

#include <string_view>

namespace zv {

// Reads an RTF document into a styled document: the text of the body with its fonts, sizes,
// bold, italic, underline, text and highlight colours and paragraph alignment. \par ends a
// paragraph; \line is a line feed inside one. Table rows and cells carry no structure here:
// their text stays in the paragraphs the document's own \par marks make. Font tables, colour
// tables, \* destinations and the known non-text groups (document information, style sheet,
// pictures, headers, footers, ...) give no text; other keywords are skipped.
// Any input is accepted: whatever is malformed or cut short is imported as far as it reads.
// The time taken is linear in the length of the input.
StyledDocument importRtf(std::string_view rtf);

} // namespace zv
