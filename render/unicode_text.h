#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

// Appends the UTF-8 form of a Unicode scalar value; surrogates and values past U+10FFFF
// become U+FFFD, the replacement character.
void appendUtf8(std::string& text, char32_t character);

// Decodes the well-formed UTF-8 character that starts at text[position] and moves position
// past it. A byte that does not start a well-formed character (overlong forms and encoded
// surrogates included) gives nothing and position stays.
bool decodeUtf8(std::string_view text, std::size_t& position, char32_t& character);

// The Unicode character of a Windows-1252 byte. The five bytes the code page leaves
// undefined map to the C1 control of the same number, as Windows does.
char32_t windows1252ToUnicode(unsigned char byte);

} // namespace zv
