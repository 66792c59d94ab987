#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

// An opened text file as one run of words: every line without its line end and followed by one
// space. Lines of fewer than `shortestKept` characters are left out.
std::string joinLines(std::string_view text, std::size_t shortestKept = 0);

} // namespace zv
