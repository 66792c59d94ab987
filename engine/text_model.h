#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The most words a snip may hold, in the shuffle and in each track of the mixer.
constexpr int MAX_SNIP_SIZE = 4;

// The shortest rich-text form, in characters, that a command accepts as enough text.
constexpr std::size_t MIN_TEXT_LENGTH = 10;

// Words are the fields between single spaces: the count is the number of spaces plus one,
// and a position at or past the count gives the empty word. These search from the start of
// the text on every call; commands walk a text through TextIndex instead.
int countWords(std::string_view text);
std::string wordAt(std::string_view text, int position);

// Sentence pieces end at the first ".", "!" or "?"; the last piece is the rest of the text
// followed by ".", so there is always one piece more than there are marks.
int countSentences(std::string_view text);
std::string sentenceAt(std::string_view text, int position);

// Runs of two or more spaces become one; line feeds and tabs are left alone.
std::string collapseSpaces(std::string text);

bool hasMinimumText(std::string_view rtf);

// True when the plain text holds anything but white space. An empty area passes the length
// check all the same, since its RTF frame alone is long enough.
bool holdsAWord(std::string_view plainText);

// The start of the text that holds its first `count` words, or the whole text when it has no
// more; a command that reaches only so far need not index the rest.
std::string_view leadingWords(std::string_view text, int count);

// The word and sentence boundaries of one text, found once, so that each word and sentence
// piece is had in constant time. Gives exactly what wordAt and sentenceAt give. Positions are
// kept in 32 bits, half the memory of full-width ones: a text beyond 4 GB is more than the
// program holds (its inputs stop at 1 GB), and indexing one throws std::bad_alloc.
class TextIndex {
  public:
    explicit TextIndex(std::string_view text);

    int wordCount() const { return int(spaces_.size()) + 1; }
    std::string_view word(int position) const;

    int sentenceCount() const { return int(marks_.size()) + 1; }
    // Appends sentence piece `position` to `out` (nothing past the last piece).
    void appendSentence(std::string& out, int position) const;
    std::string sentence(int position) const;

    std::string_view text() const { return text_; }

  private:
    std::string_view text_;
    std::vector<std::uint32_t> spaces_;
    std::vector<std::uint32_t> marks_;
};

} // namespace zv
