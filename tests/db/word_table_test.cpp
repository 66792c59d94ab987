/*
 * Checks WordTable, the whole result of a query loaded at once by loadTable: its row and column
 * counts, selectRow choosing the current row and textField reading a column of that row. Each
 * misuse shown surfaces as the database layer's exception with code 1000 and one of the messages
 * below.
 */
#include "db/word_table.h"

#include "db/database_fixture.h"
#include "db/db_matchers.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace {

// Messages shared by the tests, each checked together with code 1000 through EXPECT_DB_ERROR.
constexpr const char* NO_RESULTS = "CPPSQLITE_ERROR[1000]: Null Results pointer";
constexpr const char* BAD_ROW = "CPPSQLITE_ERROR[1000]: Invalid row index requested";
constexpr const char* BAD_FIELD = "CPPSQLITE_ERROR[1000]: Invalid field index requested";

using WordTableTest = test::DatabaseFixture;

TEST_F(WordTableTest, HoldsEveryRowAndStartsOnTheFirst) {
    WordTable table = database.loadTable("SELECT WORD, CLASSNUM FROM words ORDER BY ID");
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.textField(0), "cat");
    table.selectRow(1);
    EXPECT_EQ(table.textField(0) + table.textField(1), "dog1");
    table.selectRow(2);
    // The third row by ID reads as empty text in both of its fields.
    EXPECT_EQ(table.textField(0) + table.textField(1), "");
}

TEST_F(WordTableTest, RowAndFieldIndexesAreChecked) {
    WordTable table = database.loadTable("SELECT WORD FROM words");
    // The query gives three rows, so 3 is one past the end and -1 lies below the start.
    EXPECT_DB_ERROR(table.selectRow(3), 1000, BAD_ROW);
    EXPECT_DB_ERROR(table.selectRow(-1), 1000, BAD_ROW);
    EXPECT_DB_ERROR(table.textField(1), 1000, BAD_FIELD);
    EXPECT_DB_ERROR(table.textField(-1), 1000, BAD_FIELD);
}

TEST_F(WordTableTest, ATableWithoutRowsHasNoFieldToRead) {
    // SQLite reports no columns for a result without rows, so every field index is invalid.
    WordTable table = database.loadTable("SELECT WORD FROM words WHERE ID > 99");
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_DB_ERROR(table.selectRow(0), 1000, BAD_ROW);
    EXPECT_DB_ERROR(table.textField(0), 1000, BAD_FIELD);
}

TEST_F(WordTableTest, MovingHandsOverTheResult) {
    auto source = std::make_unique<WordTable>(database.loadTable("SELECT WORD FROM words"));
    source->selectRow(1);
    // After the move the source holds no result, while the copy keeps the row the source had
    // selected.
    WordTable copy = std::move(*source);
    EXPECT_DB_ERROR(source->rowCount(), 1000, NO_RESULTS);
    source.reset();
    EXPECT_EQ(copy.textField(0), "dog");
    // Assigning a new table replaces the result, and reading begins again on its first row.
    copy = database.loadTable("SELECT 'other'");
    EXPECT_EQ(copy.textField(0), "other");
}

TEST_F(WordTableTest, AnEmptyTableThrowsOnEveryOperation) {
    WordTable table;
    EXPECT_DB_ERROR(table.rowCount(), 1000, NO_RESULTS);
    EXPECT_DB_ERROR(table.columnCount(), 1000, NO_RESULTS);
    EXPECT_DB_ERROR(table.selectRow(0), 1000, NO_RESULTS);
    EXPECT_DB_ERROR(table.textField(0), 1000, NO_RESULTS);
}

} // namespace
} // namespace zv
