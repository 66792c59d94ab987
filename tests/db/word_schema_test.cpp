#include "db/word_schema.h"

#include "db/db_matchers.h"
#include "db/word_database.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

namespace zv {
namespace {

class WordSchemaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        database.open(folder.file("words54.db"), WordDatabase::OpenMode::CreateIfMissing);
    }

    // "NAME type,NAME type,..." of a table, with the primary key marked.
    std::string columnsOf(const std::string& table) {
        WordTable info = database.loadTable("PRAGMA table_info(" + table + ")");
        std::string columns;
        for (int row = 0; row < info.rowCount(); ++row) {
            info.selectRow(row);
            std::string type = info.textField(2);
            for (char& c : type) // SQLite spells the types it knows in capitals
                c = char(std::tolower(static_cast<unsigned char>(c)));
            // The pk field is "1" for the first primary-key column, so a table with a single key
            // column marks exactly that column as " key".
            columns += (row ? "," : "") + info.textField(1) + " " + type +
                       (info.textField(5) == "1" ? " key" : "");
        }
        return columns;
    }

    test::ScratchFolder folder;
    WordDatabase database;
};

TEST_F(WordSchemaTest, CreatesEveryTableWithItsColumns) {
    createWordSchema(database);
    std::map<std::string, std::string> expected = {
        {"wordlist", "ID integer key,WORD text,CLASSNUM integer,SYNONYMS text,RHYMEGROUP integer"},
        {"syllcounts", "ID integer key,WORD text,SYLLABLECOUNT integer"},
        {"authornames", "ID integer key,AUNAME text,STARTID integer,ENDID integer"},
        {"authortext", "ID integer key,TEXTSAMPLE text"},
        {"wordbooks", "ID integer key,BOOKNAME text,TABLENAME text"},
        {"nonsensewords1", "ID integer key,WORD char(80)"},
        {"zadazovazphrases2", "ID integer key,WORD char(80)"},
    };
    // The nine word class tables share one layout and are added to the expectations by name.
    for (const char* table : {"nouns", "pluralnouns", "verbspast", "verbsing", "verbspresent",
                              "verbs", "adverbs", "abstracts", "adjectives"})
        expected[table] = "ID integer key,WORD text";
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(columnsOf(table), columns) << table;
    // The table count must equal the number of expected tables, so createWordSchema creates no
    // table beyond those listed.
    WordQuery tables = database.runQuery("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    EXPECT_EQ(tables.intField(0), int(expected.size()));
}

TEST_F(WordSchemaTest, IndexesTheLookedUpColumns) {
    createWordSchema(database);
    // ORDER BY 1 sorts by the first result column, which gives the concatenated names a fixed
    // order.
    WordTable indexes = database.loadTable(
        "SELECT tbl_name || '.' || name FROM sqlite_master WHERE type = 'index' ORDER BY 1");
    std::string names;
    for (int row = 0; row < indexes.rowCount(); ++row) {
        indexes.selectRow(row);
        names += indexes.textField(0) + " ";
    }
    EXPECT_EQ(names,
              "syllcounts.syllcounts_WORD wordlist.wordlist_RHYMEGROUP wordlist.wordlist_WORD ");
    // Field 3 of EXPLAIN QUERY PLAN is its detail text. The plan shows that a lookup by WORD
    // searches through wordlist_WORD.
    EXPECT_EQ(
        database.runQuery("EXPLAIN QUERY PLAN SELECT RHYMEGROUP FROM wordlist WHERE WORD = 'x'")
            .textField(3),
        "SEARCH wordlist USING INDEX wordlist_WORD (WORD=?)");
}

TEST_F(WordSchemaTest, CataloguesTheShippedWordbooks) {
    createWordSchema(database);
    WordTable books = database.loadTable("SELECT ID, BOOKNAME, TABLENAME FROM wordbooks");
    // textField reads row 0 before any selectRow, so a loaded table starts on its first row.
    ASSERT_EQ(books.rowCount(), 2);
    EXPECT_EQ(books.textField(0) + books.textField(1) + books.textField(2),
              "1nonsensewordsnonsensewords1");
    books.selectRow(1);
    EXPECT_EQ(books.textField(0) + books.textField(1) + books.textField(2),
              "2zadazovazphraseszadazovazphrases2");
}

TEST_F(WordSchemaTest, WordbookTableStatementIsExact) {
    EXPECT_EQ(wordbookTableStatement("poems3"),
              "CREATE TABLE poems3(ID integer primary key,WORD char(80))");
    database.runStatement(wordbookTableStatement("poems3"));
    // SQLite does not enforce the length in char(80), so the 81-character word is stored as well
    // and MAX(ID) is 2.
    database.runStatement("INSERT INTO poems3 (WORD) VALUES('" + std::string(80, 'w') + "')");
    database.runStatement("INSERT INTO poems3 (WORD) VALUES('" + std::string(81, 'w') + "')");
    EXPECT_EQ(database.runQuery("SELECT MAX(ID) FROM poems3").intField(0), 2);
}

TEST_F(WordSchemaTest, ClassTablesFollowClassNumbers) {
    std::string classes;
    // The expected text fixes both the order of the tables and each table's row count.
    for (const WordClassTable& table : WORD_CLASS_TABLES)
        classes += std::string(table.name) + "=" + std::to_string(table.rowCount) + " ";
    EXPECT_EQ(classes, "nouns=31021 pluralnouns=25711 verbspast=8959 verbsing=8460 "
                       "verbspresent=5947 verbs=5905 adverbs=4708 abstracts=2833 "
                       "adjectives=14478 ");
}

TEST_F(WordSchemaTest, AFailedCreationLeavesTheDatabaseAsItWas) {
    // A wordbooks table made beforehand makes createWordSchema fail partway.
    database.runStatement("CREATE TABLE wordbooks(ID integer primary key)");
    EXPECT_DB_ERROR(createWordSchema(database), 1,
                    "SQLITE_ERROR[1]: table wordbooks already exists");
    // Only the table made beforehand remains, so whatever createWordSchema did before failing was
    // undone.
    EXPECT_EQ(database.runQuery("SELECT count(*) FROM sqlite_master").intField(0), 1);
}

} // namespace
} // namespace zv
