#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <cctype>

namespace zv::wordbuilder {

bool isLowerWord(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    for (const char c : word) {
        if (c < 'a' || c > 'z') {
            return false;
        }
    }
    return true;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return lower;
}

std::vector<std::string_view> splitOnWhitespace(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        if (i > start) {
            pieces.push_back(text.substr(start, i - start));
        }
    }
    return pieces;
}

void forEachWholeWord(std::string_view text, const std::function<void(const std::string&)>& visit) {
    const std::string_view strip = ".,;:!?()[]{}\"'`\\";
    for (const auto piece : splitOnWhitespace(text)) {
        std::size_t from = 0;
        while (from <= piece.size()) {
            const std::size_t hyphen = std::min(piece.find('-', from), piece.size());
            std::string_view word = piece.substr(from, hyphen - from);
            while (!word.empty() && strip.find(word.front()) != std::string_view::npos) {
                word.remove_prefix(1);
            }
            while (!word.empty() && strip.find(word.back()) != std::string_view::npos) {
                word.remove_suffix(1);
            }
            const std::string lower = lowerCase(word);
            if (isLowerWord(lower)) {
                visit(lower);
            }
            from = hyphen + 1;
        }
    }
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace zv::wordbuilder
