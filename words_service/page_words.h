#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The words of a page's visible text in page order, separated by single spaces: the title and
// the body, without scripts, styles, noscript, templates, SVG pictures, frames, elements marked
// hidden, comments or attribute values; entities decoded. Text runs on across inline elements
// ("<b>w</b>ord" is one word) and breaks at every other element. White space, control
// characters, "<", ">" and "&" separate words, so no word holds a character that the program's
// HTML converter would read as markup. `html` is UTF-8.
//
// Some tangles of markup (thousands of nested elements, formatting elements left open over
// thousands of paragraphs) cost the HTML parser time and memory that grow with the square of
// the page; a parse that goes past its budget is abandoned, and then there are no words.
struct ParseBudget {
    std::chrono::milliseconds time{5'000};
    std::size_t bytesPerPageByte = 40;
    std::size_t extraBytes = 16 * 1024 * 1024;
};
std::optional<std::string> pageWords(std::string_view html, const ParseBudget& budget = {});

// The words of a plain-text page, separated the same way.
std::string textWords(std::string_view text);

} // namespace zv
