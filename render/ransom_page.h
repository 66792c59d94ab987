#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// A line is read up to this many characters, as the text area hands out its lines.
constexpr std::size_t RANSOM_LINE_LIMIT = 256;

// Takes a page piece by piece, in order, as it is built.
using PagePieces = std::function<void(std::string_view)>;

// The ransom note page of the given display lines: each letter a to z (either case) becomes a
// cut-out letter picture, taken in turn from the sets "one/", "two/" and "three/" and starting
// again with "one/" on every line; every other character, a paragraph end included, becomes
// "space.jpg". A line of fewer than 2 characters is an empty line. Characters count whole.
// The page, some twenty times the size of its text, is handed to `put` in pieces of a few
// kilobytes as it is built, so it is never held whole.
void writeRansomPage(const std::vector<std::string>& lines, const PagePieces& put);

} // namespace zv
