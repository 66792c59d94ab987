#include "effects/swapper.h"

#include "fixture_database.h"
#include "generator_draws.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

class SwapperTest : public ::testing::Test {
  protected:
    void SetUp() override { database.open(test::fixtureDatabasePath()); }

    WordDatabase database;
};

// Seeded with 1 the generator gives 41 and then 18467; the fixture's class tables hold their
// table name followed by the ID.
TEST_F(SwapperTest, DrawsAWordOfTheSameClassBetweenTheMarks) {
    struct Case {
        const char* word;
        const char* result;
        int draws;
    };
    const Case cases[] = {
        {"Hello", "nouns41", 1},
        {"(cats)", "(pluralnouns41)", 1},
        {"Walked,", "verbspast41,", 1},
        {"shiny", "adjectives41 more", 1}, // a class word may be several words
        {"Brave!", "!", 1},                // no row for the ID: only the marks are left
        {"oddity", "oddity", 0},           // class 9 names no table
        {"kiss", "kiss", 0},               // no class
        {"unknown", "unknown", 0},
        {"1999,", "1999", 0},  // not plain: the core alone, without its marks
        {"(O'Er)", "o'er", 0}, // and in lower case
    };
    for (const Case& c : cases) {
        SwapLookups lookups(database);
        RandomGenerator generator;
        generator.srand(1);
        EXPECT_EQ(swapWord(c.word, lookups, generator), c.result) << c.word;
        EXPECT_EQ(generator.rand(), valueAfterDraws(1, c.draws)) << c.word;
    }
}

TEST_F(SwapperTest, ADrawnIdOfZeroFindsNoWord) {
    SwapLookups lookups(database);
    RandomGenerator generator;
    generator.srand(2708534849u); // its first value is 0
    EXPECT_EQ(swapWord("(Hello)", lookups, generator), "()");
}

TEST_F(SwapperTest, AWordMetAgainCopiesTheOutputWordAtItsEarlierPosition) {
    struct Case {
        const char* text;
        const char* result;
        int draws;
    };
    const Case cases[] = {
        {"hello there hello", "nouns41 there nouns41 ", 1},
        {"hello cat hello cat hello", "nouns41 nouns18467 nouns41 nouns18467 nouns41 ", 2},
        // Capitals and punctuation make another word.
        {"Hello hello", "nouns41 nouns18467 ", 2},
        {"cat cat.", "nouns41 nouns18467. ", 2},
        // An earlier replacement of two words shifts the output: position 1 holds "more".
        {"shiny cat cat", "adjectives41 more nouns18467 more ", 2},
        // An empty replacement is still a word of the output and shifts nothing.
        {"brave cat cat", " nouns18467 nouns18467 ", 2},
        {"1999, 1999,", "1999 1999 ", 0},
        {"cat  cat", "nouns41  nouns41 ", 1},
        {"the a x I", "the a x I ", 0},
    };
    for (const Case& c : cases) {
        SwapLookups lookups(database);
        RandomGenerator generator;
        generator.srand(1);
        EXPECT_EQ(swapText(c.text, lookups, generator), c.result) << c.text;
        EXPECT_EQ(generator.rand(), valueAfterDraws(1, c.draws)) << c.text;
    }
}

TEST_F(SwapperTest, SwapsTheFirst600WordsAndKeepsTheRestAsTheyStand) {
    const struct {
        std::string rest; // what follows 600 words "x"
        std::string kept; // what the output shows after them
    } cases[] = {
        {"hello cat dog", "hello cat dog "}, // swappable words past the limit stay
        {"hello  cat ", "hello  cat  "},     // every field is followed by one space
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text;
        std::string expected;
        for (int i = 0; i < 600; ++i) {
            text += "x ";
            expected += "x ";
        }
        text += c.rest;
        if (c.rest.empty())
            text.pop_back(); // exactly 600 words
        SwapLookups lookups(database);
        RandomGenerator generator;
        generator.srand(1);
        EXPECT_EQ(swapText(text, lookups, generator), expected + c.kept) << c.rest;
        EXPECT_EQ(generator.rand(), valueAfterDraws(1, 0)) << c.rest;
    }
}

} // namespace
} // namespace zv
