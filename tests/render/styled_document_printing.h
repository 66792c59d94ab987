/*
 * Gives GoogleTest PrintTo overloads for CharFormat and TextRun, so a failed check shows a run as
 * its quoted text and then its face, size, style flags and set colours in braces.
 */
#pragma once

#include "render/styled_document.h"

#include <ostream>

namespace zv {

// Readable GoogleTest failure messages for document parts.
inline void PrintTo(const CharFormat& format, std::ostream* out) {
    *out << "{'" << format.face << "' " << format.sizeHalfPoints << (format.bold ? " b" : "")
         << (format.italic ? " i" : "") << (format.underline ? " ul" : "");
    // The colours are optional and print in hex only when set, and std::dec then puts the stream
    // back to decimal for the numbers that follow.
    if (format.textColour) {
        *out << " cf" << std::hex << *format.textColour << std::dec;
    }
    if (format.backgroundColour) {
        *out << " bg" << std::hex << *format.backgroundColour << std::dec;
    }
    *out << "}";
}

inline void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "\"" << run.text << "\" ";
    PrintTo(run.format, out);
}

} // namespace zv
