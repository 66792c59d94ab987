#pragma once

#include "render/styled_document.h"

#include <string>
#include <string_view>

namespace zv {

// How every document the writer writes begins.
constexpr std::string_view RTF_HEADER = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";

// A standard RTF document of the styled document: font and colour tables, then the paragraphs
// separated by \par (none after the last one), tabs as \tab, line breaks inside a paragraph
// as \line, characters outside ASCII as \uN under \uc1, each followed by its Windows-1252 byte
// as \'xx (or "?" where the code page has none), and other control characters as \'xx.
// Bytes that are not well-formed UTF-8 are written unchanged.
std::string writeRtf(const StyledDocument& document);
// The same document for StyledDocument::fromPlainText(plainText, format), written without
// making that document first.
std::string writeRtf(std::string_view plainText, const CharFormat& format);

} // namespace zv
