#pragma once

#include "engine/text_model.h"
#include "poems/poem_context.h"
#include "render/text_area.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// No line or stanza begins at a word of the input at or past this one.
constexpr int VERSE_WORD_LIMIT = 200;

// The words of a poem's input, taken in order into lines of verse.
class VerseWords {
  public:
    // Keeps the first `maxCharacters` characters of the text (a word may be cut in two) without
    // paragraph remains, line breaks, tabs and apostrophes.
    VerseWords(std::string_view text, std::size_t maxCharacters);
    // The index points into the text.
    VerseWords(const VerseWords&) = delete;
    VerseWords& operator=(const VerseWords&) = delete;

    const std::string& text() const { return text_; }
    // True while a line or stanza may begin: words are left, and fewer than 200 were passed.
    bool mayBegin() const { return next_ < count_ && next_ < VERSE_WORD_LIMIT; }
    // Skips the next word; the builders pass over one after every line or stanza.
    void passOver() { ++next_; }

    // Appends words to the line, each stripped of punctuation, lower-cased and followed by one
    // space, while it holds fewer than `beats` syllables counted from `startBeats`; the first
    // word appended begins with a capital. The word that reaches or passes the beats is taken
    // but not written. Returns the syllables the line still lacks before that last word; when
    // the words ran out first, the last word written counts again.
    int fillLine(std::string& line, int beats, int startBeats, const SyllableCache& cache);

  private:
    std::string text_;
    TextIndex index_;
    int count_;
    int next_ = 0;
};

// Where every poem begins and ends in HTML.
inline const std::string POEM_HTML_HEAD = "<HTML><HEAD></HEAD><BODY><CENTER><BR><CENTER>";
inline const std::string POEM_HTML_TAIL = "</CENTER></BODY></HTML>";

// The caption of every failed poem.
inline const std::string POEM_FAILURE_CAPTION = "CAN'T HANDLE IT!";
inline const std::string POEM_FAILURE_TEXT =
    "Can't process requset.\nThe text might contain weird codes!";

// Shows the poem HTML that `build` returns in the area. Any failure while building or showing
// it leaves the area as it was and shows the text `failureText` gives at that moment with the
// caption "CAN'T HANDLE IT!". Either way the database is closed and the edit finished. Returns
// the HTML shown, or nothing after a failure.
std::optional<std::string> showPoem(TextArea& area, PoemContext& context,
                                    const std::function<std::string()>& build,
                                    const std::function<std::string()>& failureText);

} // namespace zv
