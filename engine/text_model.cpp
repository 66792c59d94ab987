#include "engine/text_model.h"

#include "engine/space_search.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace zv {

namespace {

constexpr std::string_view SENTENCE_MARKS = ".!?";

// Appends the position of every `c` in the text, in order. The search passes over the bytes
// between them many at a time (memchr), where a test of each byte would mispredict at every
// word.
void appendPositions(std::vector<std::uint32_t>& positions, std::string_view text, char c) {
    for (std::size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1))
        positions.push_back(std::uint32_t(at));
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
    // The stretches between runs move down whole, each with the first space of the run after
    // it; a text without a run, as most results are, is only read. What is still to be read
    // lies past everything written.
    const std::string_view view = text;
    std::size_t run = findDoubleSpace(view, 0);
    std::size_t out = std::min(run + 1, view.size());
    while (run < view.size()) {
        std::size_t in = run + 1;
        while (in < view.size() && view[in] == ' ')
            ++in;
        run = findDoubleSpace(view, in);
        const std::size_t end = std::min(run + 1, view.size());
        std::memmove(text.data() + out, view.data() + in, end - in);
        out += end - in;
    }
    text.resize(out);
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
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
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
