#include "db/word_statement.h"

#include "db/cached_lookup.h"
#include "db/database_fixture.h"
#include "db/db_matchers.h"

#include <gtest/gtest.h>

#include <utility>

namespace zv {
namespace {

using WordStatementTest = test::DatabaseFixture;

TEST_F(WordStatementTest, RunsAgainWithEachValueBound) {
    WordStatement byWord = database.prepare("SELECT CLASSNUM FROM words WHERE WORD = ?");
    WordStatement byId = database.prepare("SELECT WORD FROM words WHERE ID = ?");
    struct Case {
        const char* word;
        const char* classNumber;
    };
    for (const Case& c : {Case{"dog", "1"}, Case{"cat", "0"}, Case{"emu", ""}, Case{"dog", "1"}}) {
        byWord.bind(1, c.word);
        EXPECT_EQ(byWord.firstField(), c.classNumber) << c.word;
    }
    for (const auto& [id, word] : {std::pair{2, "dog"}, std::pair{3, ""}, std::pair{0, ""}}) {
        byId.bind(1, id);
        EXPECT_EQ(byId.firstField(), word) << id;
    }
    // A bound value is the text itself: a quote in it is no part of the statement.
    byWord.bind(1, "x' OR '1'='1");
    EXPECT_EQ(byWord.firstField(), "");
    // Between runs no read is left open: the table can be changed.
    EXPECT_TRUE(tableIsFree());
}

TEST_F(WordStatementTest, FailuresAreTheLayersException) {
    EXPECT_DB_ERROR(database.prepare("SELECT WORD FROM nowhere WHERE ID = ?"), 1,
                    "SQLITE_ERROR[1]: no such table: nowhere");
    WordStatement statement = database.prepare("SELECT WORD FROM words WHERE ID = ?");
    EXPECT_DB_ERROR(statement.bind(2, 1), 1000, "CPPSQLITE_ERROR[1000]: Error binding int param");
    EXPECT_DB_ERROR(statement.bind(0, "cat"), 1000,
                    "CPPSQLITE_ERROR[1000]: Error binding string param");
    WordStatement moved = std::move(statement);
    EXPECT_DB_ERROR(statement.firstField(), 1000,
                    "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
    moved.bind(1, 1);
    EXPECT_EQ(moved.firstField(), "cat");
    database.close();
    EXPECT_DB_ERROR(database.prepare("SELECT 1"), 1000, "CPPSQLITE_ERROR[1000]: Database not open");
}

TEST_F(WordStatementTest, ACachedLookupAsksEachKeyOnceAndDoesNotKeepAFailure) {
    CachedLookup<std::string> classOf(database, "SELECT CLASSNUM FROM words WHERE WORD = ?");
    EXPECT_EQ(classOf("dog"), "1");
    database.runStatement("UPDATE words SET CLASSNUM = 5 WHERE WORD IN ('dog', 'cat')");
    EXPECT_EQ(classOf("dog"), "1"); // answered from what it asked before
    EXPECT_EQ(classOf("cat"), "5");

    // A run that fails (here an integer overflow while a flag is set) gives the empty text.
    database.runStatement("CREATE TABLE flags(ON_ integer)");
    database.runStatement("INSERT INTO flags VALUES(1)");
    CachedLookup<int> wordOf(database, "SELECT CASE WHEN (SELECT count(*) FROM flags) > 0 "
                                       "THEN abs(-9223372036854775807 - 1) ELSE WORD END "
                                       "FROM words WHERE ID = ?");
    EXPECT_EQ(wordOf(1), "");
    database.runStatement("DELETE FROM flags");
    EXPECT_EQ(wordOf(1), "cat");
}

} // namespace
} // namespace zv
