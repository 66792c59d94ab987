#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The character that byte `byte` stands for in the Windows-1252 code page. The five bytes the
// code page leaves undefined stand for the control characters of the same number.
char32_t windows1252Character(unsigned char byte);

// The Windows-1252 byte that stands for `character`, or nothing when the code page has none.
std::optional<unsigned char> windows1252Byte(char32_t character);

// Appends `character` encoded as UTF-8; a surrogate or a value past U+10FFFF is appended as
// U+FFFD, the replacement character.
void appendUtf8(std::string& out, char32_t character);

// Decodes the well-formed UTF-8 character that starts at text[position] and moves position
// past it. A byte that does not start a well-formed character (overlong forms and encoded
// surrogates included) gives false and position stays.
bool decodeUtf8(std::string_view text, std::size_t& position, char32_t& character);

} // namespace zv
