#pragma once

#include <string>

namespace zv {

// The character that byte `byte` stands for in the Windows-1252 code page. The five bytes the
// code page leaves undefined stand for the control characters of the same number.
char32_t windows1252Character(unsigned char byte);

// Appends `character` encoded as UTF-8; a surrogate or a value past U+10FFFF is appended as
// U+FFFD, the replacement character.
void appendUtf8(std::string& out, char32_t character);

} // namespace zv
