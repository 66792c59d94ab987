/*
 * Builds a small word database through the shared schema once per test run and hands its path to
 * the tests.
 */
#include "fixture_database.h"

#include "db/transaction.h"
#include "db/word_database.h"
#include "db/word_schema.h"

namespace zv::test {

namespace {

void fillClassTable(WordDatabase& database, const WordClassTable& table) {
    const std::string name = table.name;
    // The abstracts table is left without rows.
    if (name == "abstracts")
        return;
    const std::string suffix = name == "adjectives" ? " more" : "";
    // The recursive query counts i from 1 up to rowCount, so a rowCount of 3 for nouns gives
    // nouns1, nouns2 and nouns3, while adjectives adds a second word, as in adjectives41 more.
    database.runStatement("INSERT INTO " + name +
                          "(ID,WORD) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                          "FROM n WHERE i < " +
                          std::to_string(table.rowCount) + ") SELECT i, '" + name + "' || i || '" +
                          suffix + "' FROM n");
}

std::string makeFixtureDatabase(const ScratchFolder& folder) {
    const std::string path = folder.file("words54.db");
    WordDatabase database;
    database.open(path, WordDatabase::OpenMode::CreateIfMissing);
    // All inserts run inside one transaction, which commit ends before the path is returned.
    Transaction transaction(database);
    createWordSchema(database);
    database.runStatement("INSERT INTO wordlist(WORD,CLASSNUM,SYNONYMS,RHYMEGROUP) VALUES"
                          "('cat',0,'feline',0),('cats',1,'',0),('hello',0,'hi|howdy|hullo',0),"
                          "('walked',2,NULL,0),('walke',NULL,'strode',0),('brave',7,NULL,0),"
                          "('shiny',8,NULL,0),('oddity',9,'strange',0),('kiss',NULL,'buss',0)");
    for (const WordClassTable& table : WORD_CLASS_TABLES)
        fillClassTable(database, table);
    transaction.commit();
    return path;
}

} // namespace

const std::string& fixtureDatabasePath() {
    // The folder is a function-local static made before the path, so it exists when the file is
    // created in it and lives as long as the path.
    static const ScratchFolder folder;
    static const std::string path = makeFixtureDatabase(folder);
    return path;
}

} // namespace zv::test
