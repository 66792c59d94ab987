#pragma once

#include "poems/poem_context.h"
#include "poems/rhymed_verse.h"
#include "render/text_area.h"

#include <cstddef>
#include <optional>
#include <string>

namespace zv {

// The Regular poem asks for a rich-text form of at least this many characters.
constexpr std::size_t REGULAR_POEM_MIN_RTF_LENGTH = 200;

// The entries of the poem-kind box, in its order.
enum class PoemKind { Regular = 0, Zadazovaz = 1, Nonsense = 2, Haiku = 3 };

// The kind of the box's selected entry; no selection (-1) builds the Regular poem.
PoemKind poemKindOf(int selectedIndex);

struct PoemSettings {
    PoemKind kind = PoemKind::Regular;
    VerseSettings verse; // the Haiku has beats of its own and no rhyme
    // The window's check that the Regular poem has enough text; the command line does not make it.
    bool checksTextLength = true;
};

// The "lyric" command: builds a poem of the chosen kind from the area's text and replaces the
// area's content with it; the text it replaced becomes the area's undo copy.
// - Regular: the user's words in rhymed verse.
// - Zadazovaz: three of the user's words, then three words of 50 random period phrases, and so
//   on, in rhymed verse.
// - Nonsense: three of the user's words (or, when the area holds under 5 characters, words of 40
//   random author samples), then one of 50 random nonsense words, and so on, in rhymed verse.
// - Haiku: six of the user's words, then one word of 40 random author samples, and so on, in
//   lines of 5, 7 and 5 syllables.
// A word database that cannot be opened is shown as "db error" with the database's message.
// Returns the HTML shown, or nothing when the command stopped or failed.
std::optional<std::string> runPoemCommand(TextArea& area, PoemContext& context,
                                          const PoemSettings& settings);

} // namespace zv
