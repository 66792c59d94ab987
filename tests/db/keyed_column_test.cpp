/*
 * Tests readAnswers, which answers a KeyedColumn lookup for a whole numbered set of keys in one
 * read. The reference is a CachedLookup that runs the column's lookupSql one key at a time.
 * numbered turns a key list into a WordNumbering whose numbers follow list order, and
 * askedOneByOne gives the reference answers in that same order. Where one read could disagree with
 * the statement, readAnswers returns nullopt, and answersAtOnce is checked the same way from a
 * lookup.
 */
#include "db/keyed_column.h"

#include "db/cached_lookup.h"
#include "db/word_database.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

class KeyedColumnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        database.open(folder.file("words.db"), WordDatabase::OpenMode::CreateIfMissing);
    }

    // The keys numbered in order.
    static WordNumbering numbered(const std::vector<std::string>& keys) {
        // Keys are numbered in turn, so each key's number is the position where it first appears
        // in the list.
        WordNumbering numbering;
        for (const std::string& key : keys)
            numbering.number(key);
        return numbering;
    }

    // What the statement answers for each key, asked one by one.
    std::vector<std::string> askedOneByOne(const KeyedColumn& column,
                                           const std::vector<std::string>& keys) {
        // lookup(key) gives the statement's answer for one key, collected in the order of keys,
        // which is the order readAnswers must match.
        CachedLookup<std::string> lookup(database, column.lookupSql());
        std::vector<std::string> answers;
        for (const std::string& key : keys)
            answers.push_back(lookup(key));
        return answers;
    }

    test::ScratchFolder folder;
    WordDatabase database;
};

// Rows added out of their row ID order, a word held twice, NULL, blob, empty and numeric
// fields; read with and without an index on the words, which changes how the statement finds
// its first row.
TEST_F(KeyedColumnTest, OneReadAnswersWhatTheStatementAnswersKeyByKey) {
    database.runStatement("CREATE TABLE wordlist(ID integer primary key,WORD text,SYNONYMS text)");
    // 'cat' is held by rows 9 and 4, and row 9 is inserted first. The test expects row 4's answer,
    // the lower row ID, so one read must pick the row the statement finds. The rows also hold
    // 'Bee' and 'bee', a blob 'emu', an empty WORD, a NULL WORD, a NULL answer and the integer 42.
    database.runStatement(
        "INSERT INTO wordlist VALUES(9,'cat','later'),(4,'cat','feline|kitty'),"
        "(5,'dog',NULL),(6,NULL,'none'),(7,CAST('emu' AS blob),'blob'),(8,'','empty'),"
        "(3,'ant',42),(2,'Bee','capital'),(1,'bee','small'),(10,'caf\xC3\xA9','coffee')");
    const KeyedColumn column{"wordlist", "WORD", "SYNONYMS"};
    // The keys include three spellings of bee and two with no row: the prefix "ca" and the longer
    // "cats". "none" appears only as an answer, and the empty key matches row 8.
    const std::vector<std::string> keys = {"cat", "dog", "",     "emu",         "ant", "bee",
                                           "Bee", "BEE", "none", "caf\xC3\xA9", "ca",  "cats"};
    // The first pass has an empty string, which the if skips, so it reads without an index; the
    // second pass creates the index and reads again.
    for (const char* index : {"", "CREATE INDEX wordlist_WORD ON wordlist(WORD)"}) {
        if (*index)
            database.runStatement(index);
        const std::optional<std::vector<std::string>> answers =
            readAnswers(database, column, numbered(keys));
        ASSERT_TRUE(answers) << index;
        EXPECT_EQ(*answers, askedOneByOne(column, keys)) << index;
        // front() is the answer for "cat", which pins which of its two rows wins.
        EXPECT_EQ(answers->front(), "feline|kitty") << index;
    }
}

// Where one read could find other rows than the statement, or none at all, nothing is read.
TEST_F(KeyedColumnTest, NothingIsReadWhereTheColumnDoesNotCompareItsBytes) {
    struct Case {
        const char* what;
        const char* schema;
    };
    // In each schema, comparing WORD by its bytes could find other rows than the statement's WHERE
    // does, or the table or column is missing. In every case readAnswers must give nullopt.
    const Case cases[] = {
        {"a collation that ignores case", "CREATE TABLE words(WORD text COLLATE NOCASE,ANSWER)"},
        {"integer affinity", "CREATE TABLE words(WORD integer,ANSWER)"},
        {"no declared type", "CREATE TABLE words(WORD,ANSWER)"},
        {"a table without row IDs",
         "CREATE TABLE words(WORD text,ANSWER,PRIMARY KEY(ANSWER)) WITHOUT ROWID"},
        {"a view", "CREATE TABLE t(WORD text,ANSWER); CREATE VIEW words AS SELECT * FROM t"},
        {"no such column", "CREATE TABLE words(NAME text,ANSWER)"},
        {"no such table", "CREATE TABLE t(WORD text,ANSWER)"},
    };
    for (const Case& c : cases) {
        // Each case gets its own file, named after the case, so the schemas never meet in one
        // database.
        WordDatabase other;
        other.open(folder.file(std::string(c.what) + ".db"),
                   WordDatabase::OpenMode::CreateIfMissing);
        other.runStatement(c.schema);
        EXPECT_EQ(readAnswers(other, {"words", "WORD", "ANSWER"}, numbered({"a", "b"})),
                  std::nullopt)
            << c.what;
    }

    // A UTF-16 database stores its text as other bytes than the UTF-8 keys hold, so it is refused
    // as well.
    WordDatabase utf16;
    utf16.open(folder.file("utf16.db"), WordDatabase::OpenMode::CreateIfMissing);
    utf16.runStatement("PRAGMA encoding = 'UTF-16'; CREATE TABLE words(WORD text,ANSWER)");
    EXPECT_EQ(readAnswers(utf16, {"words", "WORD", "ANSWER"}, numbered({"a"})), std::nullopt);
}

// Many keys are read at once, as asking each would answer them; a few are left to be asked.
TEST_F(KeyedColumnTest, ALookupReadsManyKeysAtOnce) {
    database.runStatement("CREATE TABLE wordlist(ID integer primary key,WORD text,SYNONYMS text)");
    // Builds rows w1 to w20000. CASE without ELSE gives NULL, so each row whose i is a multiple of
    // 3 has a NULL synonym.
    database.runStatement("INSERT INTO wordlist(WORD,SYNONYMS) WITH RECURSIVE n(i) AS (SELECT 1 "
                          "UNION ALL SELECT i + 1 FROM n WHERE i < 20000) SELECT 'w' || i, "
                          "CASE WHEN i % 3 THEN 's' || i || '|t' || i END FROM n");
    database.runStatement("CREATE INDEX wordlist_WORD ON wordlist(WORD)");
    const KeyedColumn column{"wordlist", "WORD", "SYNONYMS"};
    std::vector<std::string> keys;
    // The keys are w0, w3 and so on up to w29997: 10000 keys. w0 and every key above w20000 match
    // no row. Each key that does match, such as w3 (3 % 3 == 0), has a NULL synonym.
    for (int i = 0; i < 30000; i += 3)
        keys.push_back("w" + std::to_string(i));
    CachedLookup<std::string> lookup(database, column);
    const std::optional<std::vector<std::string>> answers = lookup.answersAtOnce(numbered(keys));
    ASSERT_TRUE(answers);
    EXPECT_EQ(*answers, askedOneByOne(column, keys));
    // With only two keys nothing is read at once; those keys are left to be asked one by one.
    EXPECT_EQ(lookup.answersAtOnce(numbered({"w1", "w2"})), std::nullopt);
}

} // namespace
} // namespace zv
