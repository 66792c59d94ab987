/*
 * Feeds a poem's input words into lines by syllable beats, and wraps the building and showing of
 * every poem so that failure handling and cleanup happen in one place. A VerseWords object keeps
 * the cleaned text and an index into it. Its single cursor next_ is advanced by both fillLine and
 * passOver, so the order in which they are called decides which words each line receives.
 */
#include "poems/verse_words.h"

#include "db/word_database.h"
#include "engine/text_area_operations.h"
#include "engine/text_command.h"
#include "engine/word_marks.h"
#include "poems/syllables.h"
#include "render/display_html.h"
#include "render/utf8.h"

#include <cctype>
#include <exception>

namespace zv {
namespace {

std::string cleanedStart(std::string_view text, std::size_t maxCharacters) {
    return removeApostrophes(cleanText(firstCharacters(text, maxCharacters)));
}

void capitalise(std::string& word) {
    if (!word.empty())
        word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
}

} // namespace

VerseWords::VerseWords(std::string_view text, std::size_t maxCharacters)
    : text_(cleanedStart(text, maxCharacters)), index_(text_), count_(index_.wordCount()) {}

int VerseWords::fillLine(std::string& line, int beats, int startBeats, const SyllableCache& cache) {
    int total = startBeats;
    int lastSyllables = 0;
    // If startBeats already reaches beats, no word is taken and the result is beats - startBeats.
    while (total < beats && next_ < count_) {
        std::string word = lowerCase(stripPunctuation(index_.word(next_)));
        lastSyllables = countSyllables(word, cache);
        // A word counted as 0 (a cache value of 0) leaves the total unchanged, so the word after
        // it is capitalised as well.
        if (total == startBeats)
            capitalise(word);
        total += lastSyllables;
        if (total < beats)
            (line += word) += ' ';
        ++next_;
    }
    // Example with beats 7 from 0 and words of 2, 3 and 3 syllables: the totals run 2, 5, 8, so
    // the third word is taken but not written, and the result is 7 - (8 - 3) = 2. If the words ran
    // out after 2 and 3, the result is 7 - (5 - 3) = 5.
    return beats - (total - lastSyllables);
}

std::optional<std::string> showPoem(TextArea& area, PoemContext& context,
                                    const std::function<std::string()>& build,
                                    const std::function<std::string()>& failureText) {
    std::optional<std::string> html;
    try {
        html = build();
        if (!displayHtml(area, *html)) {
            html.reset();
            showUnshownResult(context.dialogs);
        }
    } catch (const std::exception&) {
        html.reset();
        context.dialogs.showMessage(failureText(), POEM_FAILURE_CAPTION);
    }
    // These two steps sit outside the try block, so they run after success, a conversion failure
    // and a caught exception alike.
    context.database.close();
    finishEdit(area, context.dialogs);
    return html;
}

} // namespace zv
