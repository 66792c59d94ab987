#pragma once

class QPrinter;
class QTextDocument;

namespace zv {

// The name of the print jobs of the text area.
constexpr const char* PRINT_JOB_NAME = "testout";

// Prints the document page by page on the printer, laid out on whole inches of the printable
// area; at least one page, even for an empty document. Returns whether any character was
// printed.
bool printText(const QTextDocument& document, QPrinter& printer);

} // namespace zv
