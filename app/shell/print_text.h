#pragma once

class QPrinter;
class QTextDocument;

namespace zv {

// Prints the document page by page on the printer as the job "testout", laid out on whole
// inches of the printable area; at least one page, even for an empty document. Returns whether
// any character was printed.
bool printText(const QTextDocument& document, QPrinter& printer);

} // namespace zv
