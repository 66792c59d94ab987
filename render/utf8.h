#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

// Character counts and cuts on UTF-8 text that never split a character. A character starts at
// the first byte and at every byte that is not a continuation byte; stray continuation bytes
// stay with the character before them, and those at the start make a character of their own.
std::size_t countCharacters(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
std::string_view lastCharacters(std::string_view text, std::size_t count);

// The text with each byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD, the replacement character.
std::string replaceInvalidUtf8(std::string_view bytes);

// The length of the longest start of the bytes made only of well-formed UTF-8 sequences.
std::size_t wellFormedUtf8Length(std::string_view bytes);

// Windows-1252 bytes as UTF-8: 0x80 to 0x9F by the code page's table (its five unassigned
// bytes as the control characters of the same number), the rest as Latin-1.
std::string windows1252ToUtf8(std::string_view bytes);

} // namespace zv
