#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zv {

// A line is read up to this many characters, as the text area hands out its lines.
constexpr std::size_t RANSOM_LINE_LIMIT = 256;

// The ransom note page of the given display lines: each letter a to z (either case) becomes a
// cut-out letter picture, taken in turn from the sets "one/", "two/" and "three/" and starting
// again with "one/" on every line; every other character, a paragraph end included, becomes
// "space.jpg". A line of fewer than 2 characters is an empty line. Characters count whole.
std::string ransomPage(const std::vector<std::string>& lines);

} // namespace zv
