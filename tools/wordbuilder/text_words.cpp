/*
 * Splits text into words: first at white space, then at dashes inside each piece, then surrounding
 * punctuation and curly quotes are trimmed, and forEachWholeWord keeps only pieces that are ASCII
 * letters once lower-cased. The pieces handed to visitors are views into the caller's text and
 * last only as long as it does.
 */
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

// Only ASCII capitals change; every other byte, UTF-8 sequences included, is copied as it is.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return lower;
}

// The views point into text; a text of white space alone gives an empty vector.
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

namespace {

// Quotation marks in UTF-8: left and right single, left and right double.
constexpr std::string_view CURLY_QUOTES[] = {"\xE2\x80\x98", "\xE2\x80\x99", "\xE2\x80\x9C",
                                             "\xE2\x80\x9D"};
// Hyphen, en dash and em dash (UTF-8).
constexpr std::string_view DASHES[] = {"-", "\xE2\x80\x93", "\xE2\x80\x94"};

// The length of the mark of the list the text starts (or, with atEnd, ends) with; 0 for none.
template <std::size_t N>
std::size_t markLength(std::string_view text, const std::string_view (&marks)[N], bool atEnd) {
    // Marks are tried in list order and the first that fits wins; a curly quote counts as its
    // three UTF-8 bytes.
    for (const std::string_view mark : marks) {
        if (text.size() >= mark.size() &&
            text.substr(atEnd ? text.size() - mark.size() : 0, mark.size()) == mark) {
            return mark.size();
        }
    }
    return 0;
}

// Trims the front and then the back, one mark per pass, until neither end holds a mark:
// "(“word”)," becomes word, and a word of marks alone becomes empty.
std::string_view withoutSurroundingMarks(std::string_view word) {
    const std::string_view punctuation = ".,;:!?()[]{}\"'`\\";
    for (bool trimmed = true; trimmed && !word.empty();) {
        const std::size_t quote = markLength(word, CURLY_QUOTES, false);
        trimmed = quote > 0 || punctuation.find(word.front()) != std::string_view::npos;
        word.remove_prefix(trimmed ? std::max<std::size_t>(quote, 1) : 0);
    }
    for (bool trimmed = true; trimmed && !word.empty();) {
        const std::size_t quote = markLength(word, CURLY_QUOTES, true);
        trimmed = quote > 0 || punctuation.find(word.back()) != std::string_view::npos;
        word.remove_suffix(trimmed ? std::max<std::size_t>(quote, 1) : 0);
    }
    return word;
}

} // namespace

void forEachWholePiece(std::string_view text, const std::function<void(std::string_view)>& visit) {
    for (const auto piece : splitOnWhitespace(text)) {
        std::size_t start = 0;
        std::size_t at = 0;
        // The loop runs one step past the end, where dash is 1, so the last segment is flushed and
        // at moves beyond the size to stop.
        while (at <= piece.size()) {
            const std::size_t dash =
                at == piece.size() ? 1 : markLength(piece.substr(at), DASHES, false);
            if (dash == 0) {
                ++at;
                continue;
            }
            // "“well-known”," gives well and known; two dashes in a row leave an empty segment,
            // which is skipped.
            const std::string_view word = withoutSurroundingMarks(piece.substr(start, at - start));
            if (!word.empty()) {
                visit(word);
            }
            at += dash;
            start = at;
        }
    }
}

void forEachWholeWord(std::string_view text, const std::function<void(const std::string&)>& visit) {
    forEachWholePiece(text, [&](std::string_view piece) {
        // Lower-casing before the test lets capitalised words pass; a piece with an apostrophe,
        // digit or accented letter (don't) is dropped.
        const std::string lower = lowerCase(piece);
        if (isLowerWord(lower)) {
            visit(lower);
        }
    });
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace zv::wordbuilder
