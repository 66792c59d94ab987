/*
 * Checks syllable counting three ways: the estimate from spelling alone, the count that looks a
 * stripped word up in a cache before estimating, and the loading of that cache from the database.
 */
#include "poem_database_fixture.h"

#include "poems/syllables.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// The estimate depends on case ("table" 2, "TABLE" 1; "into" 2, "Into" 1) and gives 1 for "" and
// "xyz".
TEST(Syllables, EstimateSyllables) {
    const struct {
        const char* word;
        int syllables;
    } cases[] = {
        {"into", 2},     {"hadn't", 2}, {"I", 1},      {"the", 1},   {"I'd", 1},
        {"table", 2},    {"apple", 1},  {"rhythm", 1}, {"TABLE", 1}, {"", 1},
        {"strength", 1}, {"banana", 3}, {"Into", 1},   {"i", 1},     {"caf\xC3\xA9s", 1},
        {"someone", 3},  {"xyz", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(estimateSyllables(c.word), c.syllables) << c.word;
}

// Punctuation around a word is stripped before the lookup, but case is kept: "(into)" finds
// "into", "hello" misses "Hello", and "don't" is looked up as "don".
TEST(Syllables, CountSyllablesPrefersTheCacheForTheStrippedWord) {
    const SyllableCache cache = {{"into", 5}, {"table", 3}, {"Hello", 9}};
    const struct {
        const char* word;
        int withCache;
        int withoutCache;
    } cases[] = {
        {"into", 5, 2},  {"(into)", 5, 2}, {"table,", 3, 2}, {"hello", 2, 2},
        {"Hello", 9, 1}, {"I", 1, 1},      {"don't", 1, 1}, // "don"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countSyllables(c.word, cache), c.withCache) << c.word;
        EXPECT_EQ(countSyllables(c.word, {}), c.withoutCache) << c.word;
    }
}

using LoadSyllableCounts = test::PoemDatabaseTest;

// The double space after "Table," counts as an empty word, so "love" lands at index 200 and is not
// loaded. The stale entry is gone afterwards, and the keys are lower case.
TEST_F(LoadSyllableCounts, FillsTheCacheFromTheFirst200WordsOnly) {
    database.open(context.databasePath);
    state.syllableCache = {{"stale", 4}};
    std::string text = "Table,  (BANANA) nobody";
    for (int i = 0; i < 196; ++i)
        text += " x";
    text += " love"; // word 200 counted from 0: past the limit
    loadSyllableCounts(database, text, state.syllableCache);
    const SyllableCache expected = {{"banana", 3}, {"table", 2}};
    EXPECT_EQ(state.syllableCache, expected);
}

TEST_F(LoadSyllableCounts, DatabaseErrorsReachTheCaller) {
    database.open(context.databasePath);
    database.runStatement("DROP TABLE syllcounts");
    EXPECT_THROW(loadSyllableCounts(database, "table", state.syllableCache), DatabaseError);
}

} // namespace
} // namespace zv
