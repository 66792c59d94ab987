/*
 * Builds a haiku from a word mix and hands it to showPoem with a fixed failure text.
 */
#include "poems/haiku.h"

#include "poems/database_words.h"
#include "poems/syllables.h"
#include "poems/verse_words.h"

namespace zv {

std::optional<std::string> buildHaiku(TextArea& area, PoemContext& context, std::string_view mix) {
    const auto build = [&] {
        VerseWords words(mix, HAIKU_INPUT_LIMIT);
        std::string html = POEM_HTML_HEAD;
        PoemState& state = context.state;
        // Syllable counts for the mix's words are loaded once into the shared cache before any
        // line is filled.
        loadSyllableCounts(context.database, words.text(), state.syllableCache);
        for (std::size_t line = 0; line < HAIKU_LINE_BEATS.size() && words.mayBegin();
             ++line, words.passOver()) {
            // The syllables the text words leave open are what the end word must supply, e.g. 5
            // beats filled by words of 2 and 2 syllables leave 1.
            const int missing =
                words.fillLine(html, HAIKU_LINE_BEATS[line], 0, state.syllableCache);
            // The end word goes into stanzaEndWord and slot A's group, state the next poem starts
            // from.
            state.stanzaEndWord = randomWordBySyllables(context, missing, RhymeSlot::A);
            appendFoundWord(html, state.stanzaEndWord, " ");
            html += "<BR>";
        }
        return html + POEM_HTML_TAIL;
    };
    return showPoem(area, context, build, [] { return POEM_FAILURE_TEXT; });
}

} // namespace zv
