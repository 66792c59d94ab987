#include "effects/morpher.h"

#include "fixture_database.h"
#include "generator_draws.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zv {
namespace {

class MorpherTest : public ::testing::Test {
  protected:
    void SetUp() override { database.open(test::fixtureDatabasePath()); }

    WordDatabase database;
};

TEST_F(MorpherTest, ReplacesAWordBetweenItsMarksWithOneDrawWhenItHasSynonyms) {
    // Seeded with 1 the generator's first value is 41, which reduces to item 2 of 3.
    struct Case {
        const char* word;
        const char* result;
        int draws;
    };
    const Case cases[] = {
        {"Cats,", "felines,", 1},    // cats has none: cat is tried and the "s" put back
        {"(Hello)", "(howdy)", 1},   // the marks stay around the synonym
        {"HELLO!", "howdy!", 1},     // the core is looked up in lower case
        {"hellos", "howdys", 1},     // any plural "s" comes back
        {"walked", "strode", 1},     // the last character goes also when it is not "s"
        {"cat.", "feline.", 1},      // a single synonym also costs a draw
        {"oddity", "strange", 1},    // the class number does not matter here
        {"Kisses", "Kisses", 0},     // neither kisses nor kisse is known
        {"1999,", "1999,", 0},       // digits: left exactly as it was
        {"O'er", "O'er", 0},         // an inner apostrophe
        {"a<b", "a<b", 0},           // a refused mark
        {"\"Cats\"", "\"Cats\"", 0}, // only the leading quote is split off
        {"()", "()", 0},             // an empty core is looked up twice and not found
        {"unknown", "unknown", 0},
    };
    for (const Case& c : cases) {
        SynonymLookup synonyms = synonymLookup(database);
        RandomGenerator generator;
        generator.srand(1);
        EXPECT_EQ(morphWord(c.word, synonyms, generator), c.result) << c.word;
        EXPECT_EQ(generator.rand(), valueAfterDraws(1, c.draws)) << c.word;
    }
}

TEST_F(MorpherTest, EveryItemOfAListCanBeChosenAndADrawOfZeroTakesTheFirst) {
    SynonymLookup synonyms = synonymLookup(database);
    std::set<std::string> chosen;
    RandomGenerator generator;
    for (int i = 0; i < 50; ++i)
        chosen.insert(morphWord("hello", synonyms, generator));
    EXPECT_EQ(chosen, (std::set<std::string>{"hi", "howdy", "hullo"}));

    generator.srand(2708534849u); // its first value is 0
    EXPECT_EQ(morphWord("hello", synonyms, generator), "hi");
}

TEST_F(MorpherTest, VisitsEveryWordAndEndsEachWithOneSpace) {
    SynonymLookup synonyms = synonymLookup(database);
    RandomGenerator generator;
    generator.srand(1);
    // Stop words and one-character words pass unchanged; an empty word stays an empty word.
    EXPECT_EQ(morphText("The cat  and\nI x Cats,", synonyms, generator),
              "The feline  and\nI x felines, ");
    EXPECT_EQ(generator.rand(), valueAfterDraws(1, 2));
}

} // namespace
} // namespace zv
