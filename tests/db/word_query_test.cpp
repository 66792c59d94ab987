/*
 * Tests WordQuery, a cursor over a prepared statement. The cursor starts on the first row, advance
 * steps forward and atEnd reports the end. textField and intField read fields, and a NULL field
 * gives empty text or the given default. The cursor owns its statement: moving hands the statement
 * over, while assigning into the cursor or calling release finalizes it. Any use without a
 * statement throws code 1000. The fixture's tableIsFree tells whether a statement still reads the
 * table.
 */
#include "db/word_query.h"

#include "db/database_fixture.h"
#include "db/db_matchers.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace {

// The wrapper's texts for a cursor with no statement and for a field index out of range.
constexpr const char* NO_STATEMENT = "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer";
constexpr const char* BAD_FIELD = "CPPSQLITE_ERROR[1000]: Invalid field index requested";

using WordQueryTest = test::DatabaseFixture;

TEST_F(WordQueryTest, WalksEveryRowThenStopsAtEnd) {
    WordQuery query = database.runQuery("SELECT WORD, CLASSNUM FROM words ORDER BY ID");
    EXPECT_EQ(query.columnCount(), 2);
    std::string words;
    // The third row is NULL in both fields, which gives empty text and the default -1, hence
    // "/-1".
    for (; !query.atEnd(); query.advance())
        words += query.textField(0) + "/" + std::to_string(query.intField(1, -1)) + " ";
    EXPECT_EQ(words, "cat/0 dog/1 /-1 ");
}

TEST_F(WordQueryTest, AQueryWithoutRowsIsAtEndAndStillChecksTheIndex) {
    WordQuery query = database.runQuery("SELECT WORD FROM words WHERE ID > 99");
    EXPECT_TRUE(query.atEnd());
    // With no row, fields read as empty text or the default instead of throwing, yet the index is
    // still checked against the column count.
    EXPECT_EQ(query.textField(0), "");
    EXPECT_EQ(query.intField(0, 7), 7);
    EXPECT_DB_ERROR(query.textField(1), 1000, BAD_FIELD);
    EXPECT_DB_ERROR(query.textField(-1), 1000, BAD_FIELD);
}

TEST_F(WordQueryTest, NullFieldsGiveEmptyTextOrTheDefault) {
    database.runStatement("DELETE FROM words");
    // An aggregate always yields one row, here holding NULL because the table is empty, so the
    // cursor is not at its end.
    WordQuery query = database.runQuery("SELECT MAX(ID), NULL FROM words");
    EXPECT_FALSE(query.atEnd());
    EXPECT_EQ(query.intField(0, 0), 0);
    EXPECT_EQ(query.intField(0, 12), 12);
    EXPECT_EQ(query.textField(1), "");
}

TEST_F(WordQueryTest, FieldIndexIsCheckedOnARow) {
    WordQuery query = database.runQuery("SELECT WORD FROM words");
    EXPECT_DB_ERROR(query.textField(1), 1000, BAD_FIELD);
    EXPECT_DB_ERROR(query.intField(1), 1000, BAD_FIELD);
}

TEST_F(WordQueryTest, TextKeepsEveryByte) {
    // The expected text is eight bytes long with a NUL inside, so textField must use the field's
    // length rather than stop at the first zero byte.
    database.runStatement("UPDATE words SET WORD = 'caf' || char(233) || 'x' || char(0) || 'y' "
                          "WHERE ID = 1");
    EXPECT_EQ(database.runQuery("SELECT WORD FROM words WHERE ID = 1").textField(0),
              std::string("caf\xC3\xA9x\0y", 8));
}

TEST_F(WordQueryTest, MovingHandsOverTheStatement) {
    auto source = std::make_unique<WordQuery>(database.runQuery("SELECT WORD FROM words"));
    WordQuery copy = std::move(*source);
    EXPECT_DB_ERROR(source->atEnd(), 1000, NO_STATEMENT);
    source.reset();
    // Destroying the emptied source finalizes nothing; the statement now belongs to copy, which
    // still holds the table.
    EXPECT_FALSE(tableIsFree()) << "the moved-to cursor still reads the table";
    EXPECT_EQ(copy.textField(0), "cat");
    copy.advance();
    EXPECT_EQ(copy.textField(0), "dog");
}

TEST_F(WordQueryTest, AssigningIntoACursorFinalizesItsStatement) {
    WordQuery query = database.runQuery("SELECT WORD FROM words");
    // The new query finalizes the cursor's old statement, which is why the table is free
    // afterwards.
    query = database.runQuery("SELECT 'other'");
    EXPECT_EQ(query.textField(0), "other");
    EXPECT_TRUE(tableIsFree());
}

TEST_F(WordQueryTest, ReleaseFinalizesAndLeavesAnEmptyCursor) {
    WordQuery query = database.runQuery("SELECT WORD FROM words");
    query.release();
    query.release(); // releasing twice does nothing
    EXPECT_TRUE(tableIsFree());
    EXPECT_DB_ERROR(query.atEnd(), 1000, NO_STATEMENT);
    EXPECT_DB_ERROR(query.advance(), 1000, NO_STATEMENT);
    EXPECT_DB_ERROR(query.columnCount(), 1000, NO_STATEMENT);
    EXPECT_DB_ERROR(query.textField(0), 1000, NO_STATEMENT);
    EXPECT_DB_ERROR(query.intField(0), 1000, NO_STATEMENT);
}

TEST_F(WordQueryTest, AFailedStepThrowsAndEmptiesTheCursor) {
    // abs(1) on the first row succeeds. Stepping to the second row computes abs of the smallest
    // 64-bit integer, which overflows.
    WordQuery query = database.runQuery(
        "SELECT abs(x) FROM (SELECT 1 AS x UNION ALL SELECT -9223372036854775808)");
    EXPECT_EQ(query.intField(0), 1);
    // After the failed step the cursor holds no statement, so the next call throws the
    // null-statement error.
    EXPECT_DB_ERROR(query.advance(), 1, "SQLITE_ERROR[1]: integer overflow");
    EXPECT_DB_ERROR(query.atEnd(), 1000, NO_STATEMENT);
}

TEST_F(WordQueryTest, ADefaultCursorHasNoStatement) {
    WordQuery query;
    EXPECT_DB_ERROR(query.atEnd(), 1000, NO_STATEMENT);
    EXPECT_NO_THROW(query.release());
}

} // namespace
} // namespace zv
