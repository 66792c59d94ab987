#include "engine/text_model.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zv {

namespace {

constexpr std::string_view SENTENCE_MARKS = ".!?";

// Appends the position of every `c` in the text, in order. The search passes over the bytes
// between them many at a time (memchr), where a test of each byte would mispredict at every
// word.
void appendPositions(std::vector<std::size_t>& positions, std::string_view text, char c) {
    for (std::size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1))
        positions.push_back(at);
}

// The first place at or after `from` (at least 1) that holds a space after a space, or the
// text's size. Eight places are tested at once, each byte beside the one before it; the writes
// of collapseSpaces stay below `from`, so the bytes read are the text's own.
std::size_t secondSpaceFrom(std::string_view text, std::size_t from) {
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte is the lowest");
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7F;
    // The high bit of each byte that is a space, of no other.
    const auto spacesOf = [](std::uint64_t bytes) {
        const std::uint64_t x = bytes ^ (ones * ' ');
        return ~(((x & lowBits) + lowBits) | x | lowBits);
    };
    std::size_t at = from;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t here = 0;
        std::uint64_t before = 0;
        std::memcpy(&here, text.data() + at, 8);
        std::memcpy(&before, text.data() + at - 1, 8);
        if (const std::uint64_t pairs = spacesOf(here) & spacesOf(before))
            return at + std::size_t(__builtin_ctzll(pairs) / 8);
    }
    for (; at < text.size(); ++at)
        if (text[at] == ' ' && text[at - 1] == ' ')
            return at;
    return text.size();
}

} // namespace

int countWords(std::string_view text) {
    return int(std::count(text.begin(), text.end(), ' ')) + 1;
}

std::string wordAt(std::string_view text, int position) {
    if (position < 0)
        return {};
    std::size_t start = 0;
    for (int i = 0; i < position; ++i) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string_view::npos)
            return {};
        start = space + 1;
    }
    const std::size_t end = text.find(' ', start);
    return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

int countSentences(std::string_view text) {
    int marks = 0;
    for (std::size_t at = text.find_first_of(SENTENCE_MARKS); at != std::string_view::npos;
         at = text.find_first_of(SENTENCE_MARKS, at + 1))
        ++marks;
    return marks + 1;
}

std::string sentenceAt(std::string_view text, int position) {
    if (position < 0)
        return {};
    std::size_t start = 0;
    for (int i = 0;; ++i) {
        const std::size_t mark = text.find_first_of(SENTENCE_MARKS, start);
        if (mark == std::string_view::npos)
            return i == position ? std::string(text.substr(start)) + "." : std::string();
        if (i == position)
            return std::string(text.substr(start, mark + 1 - start));
        start = mark + 1;
    }
}

std::string collapseSpaces(std::string text) {
    // In place: the stretches between the dropped spaces (each a space right after a space)
    // move down whole, so the bytes are only looked at to find those spaces.
    char* const bytes = text.data();
    std::size_t kept = 0; // the text below `kept` is done, its bytes below `end`
    std::size_t end = 0;
    for (std::size_t dropped = secondSpaceFrom(text, 1); dropped < text.size();
         dropped = secondSpaceFrom(text, dropped + 1)) {
        if (end != kept)
            std::memmove(bytes + end, bytes + kept, dropped - kept);
        end += dropped - kept;
        kept = dropped + 1;
    }
    if (end != kept)
        std::memmove(bytes + end, bytes + kept, text.size() - kept);
    text.resize(end + text.size() - kept);
    return text;
}

std::string_view leadingWords(std::string_view text, int count) {
    if (count <= 0)
        return text.substr(0, 0);
    std::size_t end = 0;
    for (int word = 0; word < count; ++word, ++end) {
        end = text.find(' ', end);
        if (end == std::string_view::npos)
            return text;
    }
    return text.substr(0, end - 1);
}

bool hasMinimumText(std::string_view rtf) {
    return rtf.size() >= MIN_TEXT_LENGTH;
}

bool holdsAWord(std::string_view plainText) {
    return plainText.find_first_not_of(" \t\n\r\v\f") != std::string_view::npos;
}

TextIndex::TextIndex(std::string_view text) : text_(text) {
    // Prose has a space every five or six bytes; room reserved and never used is never touched.
    spaces_.reserve(text.size() / 4);
    appendPositions(spaces_, text, ' ');
    // Each mark on its own, then the three lists merged in order.
    appendPositions(marks_, text, '.');
    const auto periods = std::ptrdiff_t(marks_.size());
    appendPositions(marks_, text, '!');
    const auto exclamations = std::ptrdiff_t(marks_.size());
    appendPositions(marks_, text, '?');
    std::inplace_merge(marks_.begin(), marks_.begin() + periods, marks_.begin() + exclamations);
    std::inplace_merge(marks_.begin(), marks_.begin() + exclamations, marks_.end());
}

std::string_view TextIndex::word(int position) const {
    if (position < 0 || position >= wordCount())
        return {};
    const std::size_t start = position == 0 ? 0 : spaces_[position - 1] + 1;
    const std::size_t end = position < int(spaces_.size()) ? spaces_[position] : text_.size();
    return text_.substr(start, end - start);
}

void TextIndex::appendSentence(std::string& out, int position) const {
    if (position < 0 || position >= sentenceCount())
        return;
    const std::size_t start = position == 0 ? 0 : marks_[position - 1] + 1;
    if (position < int(marks_.size())) {
        out.append(text_.substr(start, marks_[position] + 1 - start));
    } else {
        out.append(text_.substr(start));
        out += '.';
    }
}

std::string TextIndex::sentence(int position) const {
    std::string piece;
    appendSentence(piece, position);
    return piece;
}

} // namespace zv
