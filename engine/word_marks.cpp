#include "engine/word_marks.h"

#include <algorithm>

namespace zv {

namespace {

std::string removeAll(std::string_view text, std::string_view piece) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos;
         at = text.find(piece, start)) {
        result.append(text.substr(start, at - start));
        start = at + piece.size();
    }
    result.append(text.substr(start));
    return result;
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
    std::string result = removeAll(text, "par");
    for (const char control : {'\n', '\r', '\t'})
        result.erase(std::remove(result.begin(), result.end(), control), result.end());
    return result;
}

std::string removeApostrophes(std::string_view text) {
    return removeAll(text, "'");
}

} // namespace zv
