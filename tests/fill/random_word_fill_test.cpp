// The random word fill on a copy of the real word database.
#include "fill_fixture.h"

#include "engine/text_area_operations.h"
#include "fill/random_word_fill.h"

namespace zv::test {
namespace {

// Holds a word class table and its row count. The count is the n given to each reduced draw for
// that class.
struct ClassTable {
    const char* name;
    int rows;
};
// Word k draws from CYCLE[k % 9], so word 9 returns to nouns. The row counts must match the copy's
// tables, or every expected ID shifts.
const ClassTable CYCLE[] = {{"nouns", 31021},   {"pluralnouns", 25711}, {"verbspast", 8959},
                            {"verbsing", 8460}, {"verbspresent", 5947}, {"verbs", 5905},
                            {"adverbs", 4708},  {"abstracts", 2833},    {"adjectives", 14478}};

class RandomWordFillTest : public FillFixture {
  protected:
    // The 150 words as the fill is described: the class cycle, one reduced draw each.
    std::string expectedWords(unsigned seed) {
        // This uses the same seed as the program's generator. The expected words hold only if the
        // fill makes exactly one draw per word.
        PlainGenerator draws(seed);
        std::string words;
        for (int k = 0; k < 150; ++k) {
            const ClassTable& table = CYCLE[k % 9];
            // The ID lies between 1 and the row count, except that a draw of 0 gives ID 0. That ID
            // matches no row, so the word is empty.
            words += firstField(std::string("SELECT WORD FROM ") + table.name +
                                " WHERE ID = " + std::to_string(draws.reduced(table.rows))) +
                     " ";
        }
        return words;
    }
};

TEST_F(RandomWordFillTest, Pours150WordsOfTheClassCycleAndKeepsTheOldTextForUndo) {
    // This covers several seeds, including one near the top of the unsigned range, on the same
    // area.
    for (unsigned seed : {1u, 7u, 1700000000u}) {
        generator.srand(seed);
        const auto result = runRandomWordFill(target(), generator);
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, expectedWords(seed)) << seed;
        // Exactly 150 spaces means each word adds one separator and no word carries a space of its
        // own.
        EXPECT_EQ(std::count(result->begin(), result->end(), ' '), 150);
        EXPECT_EQ(result->back(), ' ');
        // Unlike the wordbook fill, the area holds the result unchanged, trailing space included.
        EXPECT_EQ(plainTextOf(area), *result);
        EXPECT_EQ(area.undoCopy(), oldRtf);
        // Each run must keep the previous run's text for undo, so the baseline moves on.
        oldRtf = area.rtf();
    }
    // Exactly 150 draws: the generator goes on where the plain one would.
    PlainGenerator after(1700000000u);
    // This replays the last seed's 150 draws, so the next draw on both generators must agree.
    for (int i = 0; i < 150; ++i)
        after.rand();
    EXPECT_EQ(generator.rand(), after.rand());
    // There is one wait pair per run, and three runs were made.
    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"wait shown", "wait hidden", "wait shown", "wait hidden",
                                        "wait shown", "wait hidden"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RandomWordFillTest, DrawsAreReducedBySubtraction) {
    const struct {
        int position; // verbspresent is the fifth class, abstracts the eighth
        int draw;
        const char* table;
        int id;
    } cases[] = {
        {4, 32767, "verbspresent", 3032}, // 32767 - 5 x 5947
        {7, 2 * 2833, "abstracts", 2833}, // twice the row count gives the row count, not 0
        {2, 8959, "verbspast", 8959},
    };
    for (const auto& c : cases) {
        // This finds a seed whose draw at that word's position has the given value, fixing which
        // row that word must be.
        const unsigned seed = seedWithDraw(c.position, c.draw);
        generator.srand(seed);
        const std::string words = *runRandomWordFill(target(), generator);
        std::string word = words;
        // Each erase removes one word and its space, leaving the wanted word at the front.
        for (int skipped = 0; skipped < c.position; ++skipped)
            word.erase(0, word.find(' ') + 1);
        word.erase(word.find(' '));
        EXPECT_EQ(word, firstField(std::string("SELECT WORD FROM ") + c.table +
                                   " WHERE ID = " + std::to_string(c.id)))
            << c.table;
    }
}

TEST_F(RandomWordFillTest,
       AMissingTableGivesEmptyWordsSilentlyInTheMainWindowWithAMessageInATrack) {
    run("DROP TABLE adverbs");
    generator.srand(3);
    const std::string silent = *runRandomWordFill(target(LookupErrors::Silent), generator);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(std::count(silent.begin(), silent.end(), ' '), 150);
    // A failed lookup adds an empty word, so its separator falls next to the previous one.
    EXPECT_NE(silent.find("  "), std::string::npos);

    runRandomWordFill(target(LookupErrors::Shown), generator);
    // adverbs is the seventh class: words 6, 15, ..., 141.
    EXPECT_EQ(dialogs.messages,
              std::vector<RecordingDialogs::Message>(16, {"Zivureduv database error", "db error"}));
}

TEST_F(RandomWordFillTest, AMissingDatabaseIsReportedAndLeavesTheArea) {
    // With the file removed, the open itself must fail before any draw.
    std::filesystem::remove(databasePath);
    EXPECT_FALSE(runRandomWordFill(target(), generator));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "db error");
    EXPECT_EQ(dialogs.messages[0].text.rfind("SQLITE_CANTOPEN[14]: ", 0), 0u);
    EXPECT_TRUE(areaUnchanged());
    // The failed open must not leave an empty database file behind.
    EXPECT_FALSE(std::filesystem::exists(databasePath));
}

} // namespace
} // namespace zv::test
