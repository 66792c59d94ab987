/*
 * Normalizes words and text for the word tools: ASCII lower-casing, cutting or splitting off the
 * strip marks, checking a word for refused marks, turning line controls into separating spaces,
 * and deleting apostrophes. Each function takes a view and returns a fresh string, and no state is
 * shared between them.
 */
#include "engine/word_marks.h"

#include <algorithm>

namespace zv {

namespace {

// Only these three count as line controls; form feeds and vertical tabs pass through cleanText as
// ordinary characters.
bool isLineControl(char c) {
    return c == '\n' || c == '\r' || c == '\t';
}

} // namespace

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return result;
}

std::string stripPunctuation(std::string_view word) {
    std::string copy(word);
    for (const char mark : STRIP_MARKS) {
        // Each search runs on the copy as already shortened, and each mark is searched for once,
        // so "((a" loses only one '(' and gives "(a".
        const std::size_t at = copy.find(mark);
        if (at == 0)
            copy.erase(0, 1);
        else if (at != std::string::npos)
            copy.resize(at);
    }
    return copy;
}

WordMarks splitWordMarks(std::string_view word) {
    WordMarks marks{{}, std::string(word), {}};
    for (const char mark : STRIP_MARKS) {
        // Positions come from the original word while the erasing happens on core, so each mark
        // takes one character off its own end: "(Hi)" gives prefix "(", suffix ")" and core "hi".
        const std::size_t at = word.find(mark);
        if (at == std::string_view::npos)
            continue;
        if (at == 0) {
            marks.prefix += mark;
            marks.core.erase(0, 1);
        } else if (at + 1 == word.size()) {
            marks.suffix += mark;
            marks.core.pop_back();
        }
    }
    marks.core = lowerCase(marks.core);
    return marks;
}

bool isPlainWord(std::string_view word) {
    return word.find_first_of(REFUSED_MARKS) == std::string_view::npos;
}

std::string cleanText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    // The index advances inside the body, either by one byte or past a whole run of line controls.
    for (std::size_t at = 0; at < text.size();) {
        if (!isLineControl(text[at])) {
            result += text[at++];
            continue;
        }
        const std::size_t runStart = at;
        while (at < text.size() && isLineControl(text[at]))
            ++at;
        // The run separates two words unless a space next to it already does.
        const bool spaceBefore = runStart > 0 && text[runStart - 1] == ' ';
        const bool spaceAfter = at < text.size() && text[at] == ' ';
        if (!spaceBefore && !spaceAfter)
            result += ' ';
    }
    return result;
}

std::string removeApostrophes(std::string_view text) {
    std::string result(text);
    // The erase-remove idiom deletes every apostrophe in one pass: "don't" becomes "dont".
    result.erase(std::remove(result.begin(), result.end(), '\''), result.end());
    return result;
}

} // namespace zv
