// Statements with bound values: a value is data, never part of the statement.
#include "database_fixture.h"
#include "db_matchers.h"

namespace zv::test {
namespace {

using WordStatementTest = DatabaseFixture;

TEST_F(WordStatementTest, BoundTextsMatchExactlyWhateverTheyHold) {
    const std::string awkward[] = {"BOOKNAME",      "ID", "WORD", "my \"best\" words", "it's",
                                   "a\" OR 1=1 --", ""};
    for (const std::string& value : awkward)
        database.runStatement("INSERT INTO words(WORD) VALUES(?)", {value});
    for (const std::string& value : awkward) {
        WordQuery query = database.runQuery("SELECT WORD FROM words WHERE WORD = ?", {value});
        ASSERT_FALSE(query.atEnd()) << value;
        EXPECT_EQ(query.textField(0), value);
        query.advance();
        EXPECT_TRUE(query.atEnd()) << value;
    }
}

TEST_F(WordStatementTest, APreparedStatementRunsAgainWithNewValuesAndCountsChanges) {
    WordStatement insert = database.prepare("INSERT INTO words(WORD,CLASSNUM) VALUES(?,?)");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(insert.run({"w" + std::to_string(i), std::to_string(i)}), 1);
    EXPECT_EQ(database.runStatement("UPDATE words SET CLASSNUM = 7 WHERE WORD LIKE ?", {"w%"}), 5);
    EXPECT_EQ(database.runStatement("DELETE FROM words WHERE WORD = ?", {"none"}), 0);
}

TEST_F(WordStatementTest, FirstFieldRunsAgainWithEachValue) {
    WordStatement lookup = database.prepare("SELECT WORD FROM words WHERE ID = ?");
    EXPECT_EQ(lookup.firstField({"2"}), "dog");
    EXPECT_EQ(lookup.firstField({"1"}), "cat");
    EXPECT_EQ(lookup.firstField({"3"}), ""); // a NULL field
    EXPECT_EQ(lookup.firstField({"4"}), std::nullopt);
    EXPECT_TRUE(tableIsFree());
}

TEST_F(WordStatementTest, AFailedRunThrowsAndTheStatementStaysUsable) {
    database.runStatement("CREATE TABLE once(WORD text UNIQUE)");
    WordStatement insert = database.prepare("INSERT INTO once(WORD) VALUES(?)");
    insert.run({"a"});
    EXPECT_DB_ERROR(insert.run({"a"}), 19,
                    "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: once.WORD");
    EXPECT_EQ(insert.run({"b"}), 1);
}

TEST_F(WordStatementTest, PreparingABadStatementOrBindingTooManyValuesThrows) {
    EXPECT_DB_ERROR(database.prepare("SELECT WORD FROM nowhere"), 1,
                    "SQLITE_ERROR[1]: no such table: nowhere");
    EXPECT_DB_ERROR(database.runQuery("SELECT WORD FROM words WHERE ID = ?", {"1", "2"}), 25,
                    "SQLITE_RANGE[25]: Error binding string param");
    database.close();
    EXPECT_DB_ERROR(database.prepare("SELECT 1"), 1000, "CPPSQLITE_ERROR[1000]: Database not open");
}

} // namespace
} // namespace zv::test
