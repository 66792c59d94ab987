/*
 * Joins the long-enough lines of a text into one run, each followed by one space.
 */
#include "engine/joined_lines.h"

#include "render/utf8.h"

#include <algorithm>

namespace zv {

std::string joinLines(std::string_view text, std::size_t shortestKept) {
    std::string joined;
    // Room for every byte and one more: each '\n' becomes a space, and a last line without one
    // gains a space.
    joined.reserve(text.size() + 1);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (countCharacters(line) >= shortestKept)
            joined.append(line).append(" ");
    }
    return joined;
}

} // namespace zv
