#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::wordbuilder {

// True for a non-empty word of the letters a to z only: the only words the database stores.
bool isLowerWord(std::string_view word);

std::string lowerCase(std::string_view text);

// The pieces of a text between runs of white space.
std::vector<std::string_view> splitOnWhitespace(std::string_view text);

// Calls visit(word) for every maximal run of ASCII letters in the text, lower-cased.
template <typename Visit> void forEachLetterRun(std::string_view text, Visit visit) {
    std::string word;
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper || (c >= 'a' && c <= 'z')) {
            word.push_back(upper ? char(c - 'A' + 'a') : c);
        } else if (!word.empty()) {
            visit(word);
            word.clear();
        }
    }
    if (!word.empty()) {
        visit(word);
    }
}

// Calls visit(piece) for every non-empty piece of the text between spaces and dashes (hyphens,
// en and em dashes), without the punctuation and quotation marks (straight or curly) around it,
// as written.
void forEachWholePiece(std::string_view text, const std::function<void(std::string_view)>& visit);

// Calls visit(word) for every word that stands whole in the text (a whole piece) and is made
// of letters only, lower-cased; a piece with other marks inside (digits, accents, syllable
// marks, apostrophes) is no word.
void forEachWholeWord(std::string_view text, const std::function<void(const std::string&)>& visit);

bool endsWith(std::string_view text, std::string_view tail);

} // namespace zv::wordbuilder
