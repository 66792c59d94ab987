#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

// The start of an opened text file as one run of words: its first `count` lines, each without
// its line end and followed by one space. Lines of fewer than `shortestKept` characters are
// left out, though they still count towards `count`.
std::string firstLines(std::string_view text, int count, std::size_t shortestKept = 0);

} // namespace zv
