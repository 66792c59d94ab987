// The wordbook fill on a copy of the real word database.
#include "fill_fixture.h"

#include "engine/text_area_operations.h"
#include "fill/wordbook_fill.h"

namespace zv::test {
namespace {

// Builds wordbooks directly in the database copy and checks the wordbook fill against a plain
// model of its draws.
class WordbookFillTest : public FillFixture {
  protected:
    // A wordbook of its own: a catalogue row and a table of the given rows.
    void addWordbook(const std::string& bookName, const std::string& tableName,
                     const std::vector<std::string>& rows) {
        run("INSERT INTO wordbooks (BOOKNAME,TABLENAME) VALUES(?,?)", {bookName, tableName});
        // The table name is spliced into the statement unquoted, so it must be a plain identifier.
        run("CREATE TABLE " + tableName + "(ID integer primary key,WORD char(80))");
        // In a new table, rows take IDs 1, 2 and so on in order, which is what the model's rows[id
        // - 1] relies on.
        for (const std::string& row : rows)
            run("INSERT INTO " + tableName + " (WORD) VALUES(?)", {row});
    }

    // The fill as described: two reduced draws per entry; a group gives its piece s (from 0)
    // or nothing.
    std::string expectedWords(unsigned seed, const std::vector<std::string>& rows) {
        PlainGenerator draws(seed);
        std::string words;
        for (int entry = 0; entry < 300; ++entry) {
            // The draw is reduced by the row count. A draw of 0 gives ID 0, which stands for an
            // empty row.
            const int id = draws.reduced(int(rows.size()));
            const std::string row = id >= 1 ? rows[id - 1] : "";
            // The piece draw is made for every entry, even a single word, so the draws stay
            // paired.
            const int s = draws.reduced(10);
            // A row without a space is added whole, and an empty row adds a lone space.
            if (row.find(' ') == std::string::npos) {
                words += " " + row;
                continue;
            }
            // The row is split on each single space, so two adjacent spaces give an empty piece.
            std::vector<std::string> pieces(1);
            for (char c : row) {
                if (c == ' ')
                    pieces.emplace_back();
                else
                    pieces.back() += c;
            }
            // s runs from 0 to 10, so in a ten-piece group, s = 10 adds nothing and not even a
            // space. For example, s = 3 adds " w3".
            if (s < int(pieces.size()))
                words += " " + pieces[s];
        }
        return words;
    }
};

TEST_F(WordbookFillTest, SingleWordsGive300WordsEachAfterASpace) {
    const std::vector<std::string> rows = {"alpha", "beta", "gamma", "delta", "epsilon"};
    addWordbook("greek letters", "greek_letters7", rows);
    generator.srand(11);
    const auto result = fillFromWordbook(target(), generator, "greek letters");
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, expectedWords(11, rows));
    EXPECT_EQ(std::count(result->begin(), result->end(), ' '), 300);
    // The area holds the result without its leading space.
    EXPECT_EQ(plainTextOf(area), result->substr(1));
    EXPECT_EQ(area.undoCopy(), oldRtf);
    // Unlike the author and random word fills, this fill shows no wait dialog.
    EXPECT_TRUE(dialogs.events.empty()); // no wait message
}

TEST_F(WordbookFillTest, GroupsOfTenGiveOnePieceOrNothing) {
    const std::vector<std::string> rows = {"w0 w1 w2 w3 w4 w5 w6 w7 w8 w9",
                                           "x0 x1 x2 x3 x4 x5 x6 x7 x8 x9", "single",
                                           "two  spaces make an empty piece here"};
    addWordbook("groups", "groups9", rows);
    for (unsigned seed : {1u, 2u, 99u}) {
        generator.srand(seed);
        const std::string words = *fillFromWordbook(target(), generator, "groups");
        EXPECT_EQ(words, expectedWords(seed, rows)) << seed;
        // Some group entries add nothing, so fewer than 300 spaces remain.
        EXPECT_LT(std::count(words.begin(), words.end(), ' '), 300);
        EXPECT_EQ(words.find("w0"), std::string::npos) << "piece 0 needs a draw of 0";
    }
}

TEST_F(WordbookFillTest, ThePieceDrawPicksAWordOfTheGroupOrNothing) {
    const std::vector<std::string> rows = {"w0 w1 w2 w3 w4 w5 w6 w7 w8 w9"};
    addWordbook("one group", "one_group3", rows);
    const struct {
        int pieceDraw; // the second draw, made for the first entry
        const char* start;
    } cases[] = {{3, " w3 "}, {13, " w3 "}, {9, " w9 "}, {10, ""}};
    for (const auto& c : cases) {
        // Every ID draw of a one-row wordbook is 1; the piece draws decide.
        const unsigned seed = seedWithDraw(1, c.pieceDraw);
        generator.srand(seed);
        const std::string words = *fillFromWordbook(target(), generator, "one group");
        EXPECT_EQ(words, expectedWords(seed, rows)) << c.pieceDraw;
        EXPECT_EQ(words.rfind(c.start, 0), 0u) << c.pieceDraw;
        PlainGenerator draws(seed);
        int pastTheLastPiece = 0;
        for (int entry = 0; entry < 300; ++entry) {
            draws.rand();
            // Counts the entries whose piece draw reduced to 10. Each of them adds nothing to the
            // output.
            pastTheLastPiece += draws.reduced(10) == 10;
        }
        EXPECT_GE(pastTheLastPiece, c.pieceDraw == 10 ? 1 : 0);
        // Every other entry adds exactly one space and one piece.
        EXPECT_EQ(std::count(words.begin(), words.end(), ' '), 300 - pastTheLastPiece);
    }
}

TEST_F(WordbookFillTest, NamesAreBoundSoAnyNameIsFound) {
    const struct {
        const char* book;
        const char* table;
        const char* word;
    } books[] = {{"BOOKNAME", "bookname3", "first"},
                 {"ID", "id4", "second"},
                 {"my \"best\" words", "my__best__words5", "third"},
                 {"it's", "it_s6", "fourth"}};
    for (const auto& b : books)
        addWordbook(b.book, b.table, {b.word});
    for (const auto& b : books) {
        // Each book has one single-word row, so every entry yields that word whatever the seed.
        const std::string words = *fillFromWordbook(target(), generator, b.book);
        std::string expected;
        for (int i = 0; i < 300; ++i)
            expected += std::string(" ") + b.word;
        EXPECT_EQ(words, expected) << b.book;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WordbookFillTest, AnEmptyWordbookPoursNothing) {
    addWordbook("empty", "empty3", {});
    generator.srand(5);
    EXPECT_FALSE(fillFromWordbook(target(), generator, "empty"));
    EXPECT_TRUE(areaUnchanged());
    // The generator's next draw equals seed 5's first, so the fill made no draw before giving up.
    EXPECT_EQ(generator.rand(), PlainGenerator(5).rand()); // no draw was made
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WordbookFillTest, ANameWithoutACatalogueRowIsADatabaseError) {
    EXPECT_FALSE(fillFromWordbook(target(), generator, "no such book"));
    // Without a catalogue row, the table name is empty and the query fails on it.
    EXPECT_EQ(dialogs.messages, (std::vector<RecordingDialogs::Message>{
                                    {"SQLITE_ERROR[1]: no such table: ", "db error"}}));
    EXPECT_TRUE(areaUnchanged());
}

TEST_F(WordbookFillTest, TheShippedWordbooksFill) {
    const std::string words = *fillFromWordbook(target(), generator, "nonsensewords");
    // 300 spaces means no entry of the shipped book was dropped.
    EXPECT_EQ(std::count(words.begin(), words.end(), ' '), 300);
}

} // namespace
} // namespace zv::test
