/*
 * Tests WordDatabase, a connection wrapper. open requires an existing file unless CreateIfMissing
 * is given. runStatement returns the number of rows changed, runQuery returns a WordQuery cursor
 * and loadTable returns a WordTable. Failures throw DatabaseError, carrying either SQLite's code
 * and text or the wrapper's code 1000 with its own text, as on a closed connection. Each test
 * starts from a fresh file holding three words.
 */
#include "db/word_database.h"

#include "db/db_matchers.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zv {
namespace {

// The text every operation gives on a connection that was never opened or has been closed.
constexpr const char* NOT_OPEN = "CPPSQLITE_ERROR[1000]: Database not open";

class WordDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        database.open(path, WordDatabase::OpenMode::CreateIfMissing);
        database.runStatement("CREATE TABLE words(ID integer primary key,WORD text)");
        database.runStatement("INSERT INTO words(WORD) VALUES('cat'),('dog'),('owl')");
    }

    test::ScratchFolder folder;
    // Members initialize in declaration order, so folder exists before path is built from it.
    std::string path = folder.file("words54.db");
    WordDatabase database;
};

TEST_F(WordDatabaseTest, OpeningAMissingFileThrowsAndCreatesNothing) {
    const std::string missing = folder.file("missing.db");
    WordDatabase other;
    // Without CreateIfMissing, open fails with SQLITE_CANTOPEN and leaves no file behind.
    EXPECT_DB_ERROR(other.open(missing), 14, "SQLITE_CANTOPEN[14]: unable to open database file");
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(other.isOpen());
    EXPECT_DB_ERROR(other.runQuery("SELECT 1"), 1000, NOT_OPEN);
}

TEST_F(WordDatabaseTest, OpeningAFileThatIsNotADatabaseThrows) {
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"This is a plain text file and certainly no SQLite database at all.",
         "UNKNOWN_ERROR[26]: file is not a database"},
        // SQLite itself takes an empty file for a database without tables.
        {"", "UNKNOWN_ERROR[26]: file holds no tables"},
    };
    for (const auto& c : cases) {
        const std::string file = folder.file("not_a_database.db");
        std::ofstream(file, std::ios::trunc) << c.content;
        WordDatabase other;
        // Both contents fail with code 26, which has no name in the error table, so the message
        // reads UNKNOWN_ERROR.
        EXPECT_DB_ERROR(other.open(file), 26, c.message);
        EXPECT_FALSE(other.isOpen());
        // The file keeps its size, so a failed open neither writes to the file nor truncates it.
        EXPECT_EQ(std::filesystem::file_size(file), std::string(c.content).size());
    }
}

TEST_F(WordDatabaseTest, OpeningAFolderThrows) {
    WordDatabase other;
    // Only the exception type is checked here, not its code or text.
    EXPECT_THROW(other.open(folder.file("")), DatabaseError);
    EXPECT_FALSE(other.isOpen());
}

TEST_F(WordDatabaseTest, OpenSetsTheBusyTimeout) {
    database.close();
    database.open(path);
    EXPECT_EQ(database.runQuery("PRAGMA busy_timeout").intField(0), 5000);
}

TEST_F(WordDatabaseTest, EveryOperationOfAClosedDatabaseThrows) {
    database.close();
    // After the close, every operation throws code 1000, whether the connection was closed or
    // never opened.
    database.close(); // closing twice does nothing
    EXPECT_DB_ERROR(database.runStatement("DELETE FROM words"), 1000, NOT_OPEN);
    EXPECT_DB_ERROR(database.runQuery("SELECT WORD FROM words"), 1000, NOT_OPEN);
    EXPECT_DB_ERROR(database.loadTable("SELECT WORD FROM words"), 1000, NOT_OPEN);
    WordDatabase neverOpened;
    EXPECT_DB_ERROR(neverOpened.runQuery("SELECT 1"), 1000, NOT_OPEN);
}

TEST_F(WordDatabaseTest, ReopenedDatabaseKeepsItsRows) {
    database.close();
    database.open(path);
    EXPECT_EQ(database.loadTable("SELECT WORD FROM words").rowCount(), 3);
}

TEST_F(WordDatabaseTest, RunStatementReturnsTheRowsChanged) {
    // Rows 2 and 3 have ID > 1, hence 2. A WHERE that matches nothing gives 0, not an error.
    EXPECT_EQ(database.runStatement("UPDATE words SET WORD = 'bat' WHERE ID > 1"), 2);
    EXPECT_EQ(database.runStatement("DELETE FROM words WHERE WORD = 'none'"), 0);
}

TEST_F(WordDatabaseTest, FailuresCarrySqlitesOwnText) {
    EXPECT_DB_ERROR(database.runStatement("DELETE FROM nouns"), 1,
                    "SQLITE_ERROR[1]: no such table: nouns");
    EXPECT_DB_ERROR(database.runQuery("SELECT WORD FROM nouns"), 1,
                    "SQLITE_ERROR[1]: no such table: nouns");
    EXPECT_DB_ERROR(database.loadTable("SELECT WORD FROM nouns"), 1,
                    "SQLITE_ERROR[1]: no such table: nouns");
    // abs of the smallest 64-bit integer has no positive value, so SQLite fails while running the
    // statement, and the message carries SQLite's own text.
    EXPECT_DB_ERROR(database.runQuery("SELECT abs(-9223372036854775808)"), 1,
                    "SQLITE_ERROR[1]: integer overflow");
    // SQL that is only spaces fails with the wrapper's code 1000 and its own text.
    EXPECT_DB_ERROR(database.runQuery("   "), 1000,
                    "CPPSQLITE_ERROR[1000]: No SQL statement to run");
}

TEST_F(WordDatabaseTest, DoubleQuotedTextIsAString) {
    database.runStatement("INSERT INTO words(WORD) VALUES(\"emu\")");
    // A double-quoted word that names no column is read by SQLite as a string literal, so the new
    // row gets ID 4 after the three.
    EXPECT_EQ(database.runQuery("SELECT ID FROM words WHERE WORD = \"emu\"").intField(0), 4);
}

TEST_F(WordDatabaseTest, ALockHeldElsewhereFailsWithBusy) {
    // Without the timeout the write gives up at once instead of after five seconds.
    WordDatabase other;
    other.open(path);
    // The exclusive lock held by the other connection is what makes the delete busy.
    other.runStatement("BEGIN EXCLUSIVE");
    database.runStatement("PRAGMA busy_timeout = 0");
    EXPECT_DB_ERROR(database.runStatement("DELETE FROM words"), 5,
                    "SQLITE_BUSY[5]: database is locked");
    other.runStatement("ROLLBACK");
    // After the rollback the lock is gone, and the delete removes all three rows.
    EXPECT_EQ(database.runStatement("DELETE FROM words"), 3);
}

TEST_F(WordDatabaseTest, ClosingWithACursorStillOpenLeavesTheCursorUsable) {
    // The cursor already holds its first row when the database is closed; afterwards it still
    // reads that row and steps to the next.
    WordQuery query = database.runQuery("SELECT WORD FROM words ORDER BY ID");
    database.close();
    EXPECT_EQ(query.textField(0), "cat");
    query.advance();
    EXPECT_EQ(query.textField(0), "dog");
}

} // namespace
} // namespace zv
