/*
 * Pins the reproducible random generator and the shuffle built on it, then the text splitters:
 * words, sentences, space collapsing, the minimum-text check and leading words. Two kinds of check
 * are used. Hand-written cases fix exact outputs. Generated inputs require the fast code to match
 * the `literal` reference algorithms, and `TextIndex` to match `wordAt` and `sentenceAt`, so
 * either side can be changed only if the other still agrees.
 */
#include "engine/random_generator.h"
#include "engine/text_model.h"
#include "literal_algorithms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zv {
namespace {

// The generator starts from state 1 and restarts on `srand`, so a seed alone fixes every later
// draw and every mix built on it.
TEST(RandomGenerator, KnownSequences) {
    RandomGenerator generator;
    for (int expected : {41, 18467, 6334, 26500, 19169})
        EXPECT_EQ(generator.rand(), expected); // the state is 1 before any seeding
    generator.srand(0);
    for (int expected : {38, 7719, 21238})
        EXPECT_EQ(generator.rand(), expected);
}

// `drawReduced(n)` must equal repeated subtraction while r > n, which keeps 0 and n themselves.
// For example, r = 41 and n = 7 give 41, 34, 27, 20, 13 and then 6. Both generators start
// unseeded, so they walk the same sequence across all seven values of n.
TEST(RandomGenerator, ReductionBySubtractionMatchesTheLoop) {
    RandomGenerator fast, slow;
    for (int n : {1, 2, 7, 50, 200, 32767, 40000}) {
        for (int draw = 0; draw < 200; ++draw) {
            int r = slow.rand();
            while (r > n)
                r -= n;
            EXPECT_EQ(fast.drawReduced(n), r);
        }
    }
}

TEST(ShuffleIndices, DrawsAndExchanges) {
    RandomGenerator generator;
    EXPECT_EQ(shuffleIndices(generator, 0), std::vector<int>{});
    EXPECT_EQ(shuffleIndices(generator, 1), std::vector<int>{0});
    generator.srand(1);
    // The first draw from state 1 is 41 (odd), so the two entries change places.
    EXPECT_EQ(shuffleIndices(generator, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(generator.rand(), 18467); // exactly one draw was made
}

// Words are the fields between single spaces, so a double space, a leading space or a trailing
// space each yield an empty word. Empty text is one empty word, and a line feed does not split.
// Any index at or past the count gives "".
TEST(TextModel, Words) {
    struct Case {
        const char* text;
        int count;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", 1, {""}},
        {"a  b", 3, {"a", "", "b"}},
        {"a b ", 3, {"a", "b", ""}},
        {"end.\nNext word", 2, {"end.\nNext", "word"}},
        {" lead", 2, {"", "lead"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countWords(c.text), c.count) << c.text;
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(wordAt(c.text, i), c.words[i]) << c.text << " word " << i;
        EXPECT_EQ(wordAt(c.text, c.count), "");
    }
    EXPECT_EQ(wordAt("a b c", 5), "");
}

// Each '.', '!' or '?' ends a piece, and the next piece keeps the space or line feed that follows.
// The remainder after the last mark gets a '.' appended even when it is empty, so the count is the
// number of marks plus one.
TEST(TextModel, Sentences) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"Hi. Wow! Ok?", {"Hi.", " Wow!", " Ok?", "."}},
        {"no marks here", {"no marks here."}},
        {"Stop! Go.", {"Stop!", " Go.", "."}},
        {"", {"."}},
        {"End.\n", {"End.", "\n."}},
    };
    for (const Case& c : cases) {
        // ASSERT rather than EXPECT, so a wrong count stops the case before `c.pieces` is indexed
        // past its size.
        ASSERT_EQ(countSentences(c.text), int(c.pieces.size())) << c.text;
        for (int i = 0; i < int(c.pieces.size()); ++i)
            EXPECT_EQ(sentenceAt(c.text, i), c.pieces[i]) << c.text << " piece " << i;
        EXPECT_EQ(sentenceAt(c.text, int(c.pieces.size())), "");
    }
}

// Only runs of the space character shrink to one. Tabs and line feeds are kept, and they split the
// runs around them.
TEST(TextModel, CollapseSpaces) {
    EXPECT_EQ(collapseSpaces("a   b  c "), "a b c ");
    EXPECT_EQ(collapseSpaces(" \n "), " \n ");
    EXPECT_EQ(collapseSpaces("\t  \t"), "\t \t");
    EXPECT_EQ(collapseSpaces(""), "");
}

// Runs of every length begun at every place of an eight-byte word, alone and beside a second
// run, among letters and among lone spaces and line feeds.
TEST(TextModel, CollapseSpacesAtEveryPlace) {
    for (const std::string& filler :
         {std::string(37, 'x'), std::string("a b\tc \nd e  f g h i j k")}) {
        for (std::size_t at = 0; at <= 17; ++at) {
            for (std::size_t run = 1; run <= 11; ++run) {
                std::string text = filler;
                text.insert(at, run, ' ');
                ASSERT_EQ(collapseSpaces(text), literal::collapseSpaces(text))
                    << "run " << run << " at " << at;
                // A second run is placed after the first, with a gap of 1 + at % 9 and a width of
                // 1 + at % 3, clamped to the text's end. For at = 4 and run = 2, it is two spaces
                // at index min(11, size).
                text.insert(std::min(at + run + 1 + at % 9, text.size()), 1 + at % 3, ' ');
                ASSERT_EQ(collapseSpaces(text), literal::collapseSpaces(text))
                    << "runs " << run << " and " << 1 + at % 3 << " at " << at;
            }
        }
    }
}

// Inside the same RTF wrapper, a body of one letter fails and a body of two passes.
TEST(TextModel, MinimumText) {
    EXPECT_FALSE(hasMinimumText("{\\rtf1 x}"));
    EXPECT_TRUE(hasMinimumText("{\\rtf1 xy}"));
}

std::string randomText(std::mt19937& random, int length) {
    // The space is doubled so that runs of spaces and empty words come up often. All three
    // sentence marks are present.
    static const std::string alphabet = "ab  \n\t.!?x";
    std::string text;
    for (int i = 0; i < length; ++i)
        text += alphabet[random() % alphabet.size()];
    return text;
}

TEST(TextIndex, AgreesWithTheLiteralSearches) {
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        const std::string text = randomText(random, int(random() % 60));
        const TextIndex index(text);
        ASSERT_EQ(index.wordCount(), countWords(text)) << text;
        // Indexes from -1 to two past the count are compared, so out-of-range lookups must behave
        // as `wordAt` does, not only the valid ones.
        for (int i = -1; i <= index.wordCount() + 1; ++i)
            ASSERT_EQ(std::string(index.word(i)), wordAt(text, i)) << text << " word " << i;
        ASSERT_EQ(index.sentenceCount(), countSentences(text)) << text;
        for (int i = -1; i <= index.sentenceCount() + 1; ++i)
            ASSERT_EQ(index.sentence(i), sentenceAt(text, i)) << text << " piece " << i;
    }
}

// Joins the first `count` words with their single separators. A count of 3 on "a b  c" ends on the
// empty third word, which gives "a b ". A count past the end gives the whole text, and 0 gives "".
TEST(TextModel, LeadingWords) {
    const struct {
        const char* text;
        int count;
        const char* words;
    } cases[] = {
        {"a b  c", 2, "a b"},
        {"a b  c", 3, "a b "},
        {"a b  c", 9, "a b  c"},
        {"Hi. Wow! Ok?", 2, "Hi. Wow!"},
        {"x", 0, ""},
        {"", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingWords(c.text, c.count), c.words) << c.text << " " << c.count;
}

} // namespace
} // namespace zv
