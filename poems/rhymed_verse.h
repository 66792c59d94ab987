#pragma once

#include "poems/poem_context.h"
#include "render/text_area.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The most characters of its input a rhymed poem reads.
constexpr std::size_t RHYMED_VERSE_INPUT_LIMIT = 800;

enum class RhymeMode {
    Pairs,     // couplets: AABB
    Alternate, // quatrains: ABAB
};

// The form's choices: the beats (syllables) of the first and second line of each rhyme, and
// the rhyme mode.
struct VerseSettings {
    int beats1 = 7;
    int beats2 = 7;
    RhymeMode rhyme = RhymeMode::Pairs;
};

// How a kind of poem has its verse written and a failure told.
struct VerseVariant {
    const char* lineEnd;
    // In alternate rhyme a failure shows the digit of the stage it happened in ("1" to "5")
    // instead of the usual text.
    bool failsWithStageDigit;
};
constexpr VerseVariant REGULAR_VERSE = {"<BR>", false};
constexpr VerseVariant MIXED_VERSE = {" <BR>", true};

// Builds a rhymed poem of the text on the context's open database and shows it as HTML in the
// area. Lines take the words of the text in order until the next word would reach the line's
// beats and end on database words that complete them; the second line of each rhyme ends on a
// word of the first's rhyme group. One word is passed over after each line (pairs) or quatrain
// (alternate). A failure shows "CAN'T HANDLE IT!" and leaves the area as it was; either way the
// database is closed and the edit finished. Returns the HTML shown, or nothing after a failure.
std::optional<std::string> buildRhymedVerse(TextArea& area, PoemContext& context,
                                            std::string_view text, const VerseSettings& settings,
                                            const VerseVariant& variant);

} // namespace zv
