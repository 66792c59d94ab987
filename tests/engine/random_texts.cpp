/*
 * Builds random test texts from a fixed set of pieces joined by gaps, drawing from the caller's
 * mt19937, so reseeding it repeats the same texts. The pieces mix case variants of one word, words
 * with punctuation attached, lone end marks, tabs and line feeds, non-ASCII bytes, an empty piece
 * and a number. The gaps are mostly single spaces but also include a double space, no gap and a
 * line feed. Together these reach the word, sentence and space-collapsing edge cases.
 */
#include "random_texts.h"

#include <array>
#include <string_view>

namespace zv::testing {

std::string randomText(std::mt19937& random, int tokens) {
    static constexpr std::array<std::string_view, 27> pieces = {"cat",
                                                                "The",
                                                                "the",
                                                                "THE",
                                                                "a",
                                                                "I",
                                                                "of",
                                                                "don't",
                                                                "(word)",
                                                                "party,",
                                                                "apart",
                                                                "caf\xC3\xA9",
                                                                "\xE6\x97\xA5\xE6\x9C\xAC",
                                                                "end.\nNext",
                                                                ".",
                                                                "!",
                                                                "?",
                                                                "Stop!",
                                                                "why?",
                                                                "\t",
                                                                "\n",
                                                                "hello,",
                                                                "shredding",
                                                                "",
                                                                "1999",
                                                                "o'er",
                                                                "\xBF\xBFword"};
    // Single spaces fill three of the six slots, so about half the gaps are one space.
    static constexpr std::array<std::string_view, 6> gaps = {" ", " ", " ", "  ", "", "\n"};
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> gap(0, gaps.size() - 1);
    std::string text;
    // A gap is drawn only between pieces, so zero tokens give an empty text and one token gives no
    // gap. After the first piece, each gap draw comes before its piece draw, and that order fixes
    // which text a seed gives.
    for (int i = 0; i < tokens; ++i) {
        if (i > 0)
            text += gaps[gap(random)];
        text += pieces[piece(random)];
    }
    return text;
}

} // namespace zv::testing
