/*
 * Checks the word-database helpers that poems draw on. pickRandomRow folds one draw into a row.
 * randomWordBySyllables and randomRhymingWord fill the PoemState's rhyme groups and rhyme
 * syllables. findRhyme and suffixMatchWord fall back to the word itself. Database errors are
 * either swallowed or shown as a dialog. Every DatabaseWords test runs on the small database that
 * PoemDatabaseTest builds, reopened by the fixture before each test.
 */
#include "poem_database_fixture.h"

#include "poems/database_words.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(PickRandomRow, StaysWithinTheTableAndBelow5001) {
    const struct {
        int n;
        int highest;
    } cases[] = {{0, 0}, {1, 1}, {7, 7}, {5000, 5000}, {20000, 5000}};
    for (const auto& c : cases) {
        RandomGenerator generator;
        int highest = -1;
        for (int pick = 0; pick < 20000; ++pick) {
            const int row = pickRandomRow(generator, c.n);
            ASSERT_GE(row, 0) << c.n;
            highest = std::max(highest, row);
        }
        EXPECT_EQ(highest, c.highest) << c.n;
    }
}

TEST(PickRandomRow, FoldsOneDrawBySubtraction) {
    // From seed 1 the draws are 41, 18467, 6334, 26500.
    RandomGenerator generator;
    EXPECT_EQ(pickRandomRow(generator, 7), 6);       // 41 - 5 * 7
    EXPECT_EQ(pickRandomRow(generator, 100), 67);    // 18467 - 3 * 5000 = 3467, then - 34 * 100
    // 6334 is above 5000, so it folds once to 1334, which is already within 2000.
    EXPECT_EQ(pickRandomRow(generator, 2000), 1334); // 6334 - 5000
    // An empty table gives row 0 but still uses up the fourth draw.
    EXPECT_EQ(pickRandomRow(generator, 0), 0);
    RandomGenerator expected;
    for (int draw = 0; draw < 4; ++draw)
        expected.rand();
    // After four picks the generator matches a fresh one drawn four times, so each pick, even for
    // n = 0, takes exactly one draw.
    EXPECT_EQ(generator.rand(), expected.rand());
}

class DatabaseWords : public test::PoemDatabaseTest {
  protected:
    void SetUp() override {
        PoemDatabaseTest::SetUp();
        // The base SetUp builds the database and closes it, so each test here opens it again.
        database.open(context.databasePath);
    }
};

TEST_F(DatabaseWords, RandomWordBySyllablesSetsTheSlotsRhymeGroup) {
    state.rhymeGroupB = "old";
    // Each fixture ID lies above any drawn start, so the lowest matching ID wins. Attack is the
    // first two-syllable word with a rhyme group, and that group is 1.
    EXPECT_EQ(randomWordBySyllables(context, 2, RhymeSlot::A), "attack");
    EXPECT_EQ(state.rhymeGroupA, "1");
    EXPECT_EQ(randomWordBySyllables(context, 6, RhymeSlot::A), "responsibility");
    EXPECT_EQ(state.rhymeGroupA, "10");
    // Filling slot A never touches slot B's group.
    EXPECT_EQ(state.rhymeGroupB, "old");
    EXPECT_EQ(randomWordBySyllables(context, 5, RhymeSlot::B), "inconceivable");
    EXPECT_EQ(state.rhymeGroupB, "9");
}

TEST_F(DatabaseWords, NoWordOfTheSyllablesIsNotFoundWithGroup30) {
    // No word has 10, 0 or -2 syllables, so the query finds no row, and finding nothing sets the
    // slot's group to "30".
    for (int syllables : {10, 0, -2}) {
        state.rhymeGroupA = "1";
        RandomGenerator oneDrawOn = context.generator;
        oneDrawOn.rand();
        EXPECT_EQ(randomWordBySyllables(context, syllables, RhymeSlot::A), "NOTFOUND");
        EXPECT_EQ(state.rhymeGroupA, "30") << syllables;
        // Comparing against a copy drawn once shows that exactly one draw is taken per call.
        EXPECT_EQ(context.generator.rand(), oneDrawOn.rand())
            << syllables << ": the start is drawn whether or not the table is asked";
    }
}

TEST_F(DatabaseWords, ADatabaseErrorLeavesTheRhymeGroup) {
    // With the table gone the query fails. The result is still NOTFOUND, but unlike an empty
    // result the group keeps its old value.
    database.runStatement("DROP TABLE syllcounts");
    state.rhymeGroupA = "7";
    EXPECT_EQ(randomWordBySyllables(context, 2, RhymeSlot::A), "NOTFOUND");
    EXPECT_EQ(state.rhymeGroupA, "7");
}

TEST_F(DatabaseWords, RandomRhymingWordReadsItsSyllables) {
    state.rhymeSyllables = 9;
    EXPECT_EQ(randomRhymingWord(context, "1"), "attack");
    // The syllable count of the rhyme word replaces whatever rhymeSyllables held before.
    EXPECT_EQ(state.rhymeSyllables, 2);
    // A word without a syllable count reads as 0.
    database.runStatement("DELETE FROM syllcounts WHERE WORD = 'love'");
    EXPECT_EQ(randomRhymingWord(context, "4"), "love");
    EXPECT_EQ(state.rhymeSyllables, 0);
}

TEST_F(DatabaseWords, RandomRhymingWordFallsBackOnARhymeOfTheStanzaEnd) {
    state.stanzaEndWord = "alone";
    state.rhymeSyllables = 3;
    for (const char* group : {"30", "", "x"}) {
        // Group 30 has no word, while "" and "x" make no usable query. Every case then rhymes on
        // the stanza end word instead: alone is the only word of its group, so it comes back as
        // itself and rhymeSyllables is left unchanged.
        EXPECT_EQ(randomRhymingWord(context, group), "alone") << group;
        EXPECT_EQ(state.rhymeSyllables, 3) << group;
    }
}

TEST_F(DatabaseWords, FindRhyme) {
    const struct {
        const char* word;
        const char* rhyme;
    } cases[] = {
        {"Love,", "dove"},       // group 4 is love, dove: one draw, 41, picks row 1
        {"4ever", "4ever"},      // refused: digits
        {"o'er", "o'er"},        // refused: an inner mark
        {"(hi)", "sky"},         // looks up "hi"
        {"((hi", "((hi"},        // the core "(hi" is refused
        {"alone", "alone"},      // the only word of its group
        {"Nothing!", "nothing"}, // group 0 and no other word ends in "ing"
        {"Unknown", "unknown"},  // no row and no word ends in "own"
    };
    for (const auto& c : cases) {
        // Reseeding before each case makes the first draw 41 every time, which the case notes rely
        // on.
        generator.srand(1);
        EXPECT_EQ(findRhyme(context, c.word), c.rhyme) << c.word;
    }
    // None of these lookups shows a dialog, including the refused words and the unknown one.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DatabaseWords, SuffixMatchWord) {
    generator.srand(1); // the draw 41 picks row 1 of "cat", "scat"
    EXPECT_EQ(suffixMatchWord(context, "bobcat"), "scat");
    // No fixture word ends in "zzy", so the word comes back unchanged.
    EXPECT_EQ(suffixMatchWord(context, "xyzzy"), "xyzzy");
    database.close(); // a word of three letters asks nothing
    EXPECT_EQ(suffixMatchWord(context, "cat"), "cat");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DatabaseWords, SuffixMatchWordShowsADatabaseError) {
    database.runStatement("DROP TABLE wordlist");
    // On a failed query the word comes back unchanged and the error shows in a dialog, with the
    // SQLite code name and number in front of the message.
    EXPECT_EQ(suffixMatchWord(context, "bobcat"), "bobcat");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "SQLITE_ERROR[1]: no such table: wordlist");
    EXPECT_EQ(dialogs.messages[0].caption, "db error");
}

} // namespace
} // namespace zv
