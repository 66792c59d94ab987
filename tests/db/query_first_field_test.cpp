/*
 * Tests queryFirstField, which returns field 0 of a query's first row as text. It returns empty
 * text when there is no row, when the field is NULL or when the database fails. lookUpShowing
 * passes a callback that records each caption and text it receives, so the tests can check when a
 * failure is shown.
 */
#include "db/query_first_field.h"

#include "db/database_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

class QueryFirstFieldTest : public test::DatabaseFixture {
  protected:
    std::string lookUpShowing(const std::string& sql) {
        return queryFirstField(database, sql,
                               [this](const std::string& text, const std::string& caption) {
                                   messages.push_back(caption + ": " + text);
                               });
    }

    std::vector<std::string> messages;
};

TEST_F(QueryFirstFieldTest, GivesFieldZeroOfTheFirstRowOrEmptyText) {
    struct Case {
        const char* sql;
        const char* field;
    };
    // In the first case, ORDER BY ID DESC with OFFSET 1 puts ID 2, "dog", first. The last two
    // cases give empty text, one for no row and one for the NULL class of row 3.
    const Case cases[] = {
        {"SELECT WORD, ID FROM words ORDER BY ID DESC LIMIT 2 OFFSET 1", "dog"},
        {"SELECT CLASSNUM FROM words WHERE WORD = 'dog'", "1"},
        {"SELECT WORD FROM words WHERE WORD = 'emu'", ""},
        {"SELECT CLASSNUM FROM words WHERE ID = 3", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(queryFirstField(database, c.sql), c.field) << c.sql;
        EXPECT_EQ(lookUpShowing(c.sql), c.field) << c.sql;
    }
    // The callback is used only for failures, so successful queries record nothing.
    EXPECT_TRUE(messages.empty());
}

TEST_F(QueryFirstFieldTest, ADatabaseErrorIsDroppedSilently) {
    EXPECT_EQ(queryFirstField(database, "SELECT WORD FROM nouns WHERE ID = 4"), "");
    database.close();
    EXPECT_EQ(queryFirstField(database, "SELECT WORD FROM words"), "");
}

TEST_F(QueryFirstFieldTest, ADatabaseErrorIsShownFirstWhenAskedTo) {
    EXPECT_EQ(lookUpShowing("SELECT WORD FROM nouns WHERE ID = 4"), "");
    database.close();
    EXPECT_EQ(lookUpShowing("SELECT WORD FROM words"), "");
    // Both failures, a missing table and a closed database, show the same fixed text under the
    // caption "db error" instead of SQLite's detail.
    const std::vector<std::string> expected(2, "db error: Zivureduv database error");
    EXPECT_EQ(messages, expected);
}

TEST_F(QueryFirstFieldTest, LeavesNoStatementBehind) {
    queryFirstField(database, "SELECT WORD FROM words");
    // tableIsFree fails while any statement still reads words, so this shows the statement is
    // finalized before queryFirstField returns.
    EXPECT_TRUE(tableIsFree());
}

} // namespace
} // namespace zv
