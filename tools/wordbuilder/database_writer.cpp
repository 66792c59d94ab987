/*
 * Builds a new word database in a side file and then moves it into place. The schema comes first,
 * then each table's rows as multi-row INSERT statements, all inside one transaction. Row IDs are
 * positions in the given vectors plus one, so the order of each content vector fixes the IDs.
 */
#include "tools/wordbuilder/database_writer.h"

#include "db/transaction.h"
#include "db/word_database.h"
#include "db/word_schema.h"

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace zv::wordbuilder {

namespace {

// Rows per INSERT statement.
constexpr std::size_t BATCH_ROWS = 500;

// Doubles each single quote to make an SQL string literal: it's becomes 'it''s'.
std::string quoted(const std::string& text) {
    std::string sql = "'";
    for (const char c : text) {
        sql += c == '\'' ? "''" : std::string(1, c);
    }
    return sql + "'";
}

// Inserts rows 1 to rowCount; valuesOf(i) gives the values after the ID of row i + 1.
void insertRows(WordDatabase& database, const std::string& table, const std::string& columns,
                std::size_t rowCount, const std::function<std::string(std::size_t)>& valuesOf) {
    // With 1234 rows this runs three statements, for IDs 1–500, 501–1000 and 1001–1234; zero rows
    // run none.
    for (std::size_t first = 0; first < rowCount; first += BATCH_ROWS) {
        std::string sql = "INSERT INTO " + table + " (ID," + columns + ") VALUES ";
        for (std::size_t i = first; i < rowCount && i < first + BATCH_ROWS; ++i) {
            sql += i == first ? "(" : ",(";
            sql += std::to_string(i + 1) + "," + valuesOf(i) + ")";
        }
        database.runStatement(sql);
    }
}

void insertWords(WordDatabase& database, const std::string& table,
                 const std::vector<std::string>& words) {
    insertRows(database, table, "WORD", words.size(),
               [&](std::size_t i) { return quoted(words[i]); });
}

void writeContent(WordDatabase& database, const WordDatabaseContent& content) {
    const auto& words = content.wordList;
    insertRows(database, "wordlist", "WORD,CLASSNUM,SYNONYMS,RHYMEGROUP", words.size(),
               [&](std::size_t i) {
                   const WordRow& row = words[i];
                   // A negative class number is written as NULL instead of a CLASSNUM.
                   return quoted(row.word) + "," +
                          (row.classNumber < 0 ? "NULL" : std::to_string(row.classNumber)) + "," +
                          quoted(row.synonyms) + "," + std::to_string(row.rhymeGroup);
               });
    insertRows(database, "syllcounts", "WORD,SYLLABLECOUNT", words.size(), [&](std::size_t i) {
        return quoted(words[i].word) + "," + std::to_string(words[i].syllables);
    });
    // Table c receives content.classTables[c], so the vectors must follow the order of
    // WORD_CLASS_TABLES.
    for (std::size_t c = 0; c < WORD_CLASS_TABLES.size(); ++c) {
        insertWords(database, WORD_CLASS_TABLES[c].name, content.classTables[c]);
    }
    const auto& authors = content.authors;
    insertRows(database, "authornames", "AUNAME,STARTID,ENDID", authors.size(), [&](std::size_t i) {
        return quoted(authors[i].name) + "," + std::to_string(authors[i].startId) + "," +
               std::to_string(authors[i].endId);
    });
    // Every author's samples go into one list in author order, so authortext IDs run on from one
    // author to the next.
    std::vector<std::string> samples;
    for (const AuthorSamples& author : authors) {
        samples.insert(samples.end(), author.samples.begin(), author.samples.end());
    }
    insertRows(database, "authortext", "TEXTSAMPLE", samples.size(),
               [&](std::size_t i) { return quoted(samples[i]); });
    insertWords(database, SHIPPED_WORDBOOKS[0].tableName, content.nonsenseWords);
    insertWords(database, SHIPPED_WORDBOOKS[1].tableName, content.periodPhrases);
}

} // namespace

void writeWordDatabase(const std::string& path, const WordDatabaseContent& content) {
    // A side file left over from an earlier run is removed first, so the open below creates a new
    // one.
    const std::string partial = path + ".part";
    std::remove(partial.c_str());
    {
        WordDatabase database;
        database.open(partial, WordDatabase::OpenMode::CreateIfMissing);
        Transaction transaction(database);
        createWordSchema(database);
        writeContent(database, content);
        transaction.commit();
        database.close();
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        throw std::runtime_error("cannot move the new database to " + path);
    }
}

} // namespace zv::wordbuilder
