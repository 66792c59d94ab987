/*
 * Joins the first `count` lines of a text into one run, each line long enough followed by one
 * space.
 */
#include "engine/first_lines.h"

#include "render/utf8.h"

#include <algorithm>

namespace zv {

std::string firstLines(std::string_view text, int count, std::size_t shortestKept) {
    std::string collected;
    for (int line = 0; line < count && !text.empty(); ++line) {
        // find gives npos when no '\n' is left, which the min turns into the text's end.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view kept = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (countCharacters(kept) >= shortestKept)
            collected.append(kept).append(" ");
    }
    return collected;
}

} // namespace zv
