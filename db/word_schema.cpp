/*
 * Builds the CREATE statements of the word database as text and runs them, with the wordbooks
 * catalogue rows, inside one savepoint, so a failure leaves none of them. Tables come before the
 * indexes that name them.
 */
#include "db/word_schema.h"

#include "db/database_error.h"
#include "db/word_database.h"

namespace zv {

namespace {

std::string tableStatement(const std::string& name, const std::string& columns) {
    // Every table gets an ID integer primary key first; tableStatement("authortext", "TEXTSAMPLE
    // text") gives "CREATE TABLE authortext(ID integer primary key,TEXTSAMPLE text)".
    return "CREATE TABLE " + name + "(ID integer primary key," + columns + ")";
}

std::string indexStatement(const std::string& table, const std::string& column) {
    // indexStatement("wordlist", "WORD") gives "CREATE INDEX wordlist_WORD ON wordlist(WORD)"; the
    // index name joins table and column.
    return "CREATE INDEX " + table + "_" + column + " ON " + table + "(" + column + ")";
}

} // namespace

std::string wordbookTableStatement(const std::string& tableName) {
    return "CREATE TABLE " + tableName + "(ID integer primary key,WORD char(80))";
}

std::vector<std::string> wordSchemaStatements() {
    std::vector<std::string> statements = {
        tableStatement("wordlist", "WORD text,CLASSNUM integer,SYNONYMS text,RHYMEGROUP integer"),
        tableStatement("syllcounts", "WORD text,SYLLABLECOUNT integer"),
    };
    // One table per word class, in CLASSNUM order.
    for (const WordClassTable& table : WORD_CLASS_TABLES)
        statements.push_back(tableStatement(table.name, "WORD text"));
    statements.push_back(
        tableStatement("authornames", "AUNAME text,STARTID integer,ENDID integer"));
    statements.push_back(tableStatement("authortext", "TEXTSAMPLE text"));
    statements.push_back(tableStatement("wordbooks", "BOOKNAME text,TABLENAME text"));
    for (const ShippedWordbook& book : SHIPPED_WORDBOOKS)
        statements.push_back(wordbookTableStatement(book.tableName));
    statements.push_back(indexStatement("wordlist", "WORD"));
    statements.push_back(indexStatement("wordlist", "RHYMEGROUP"));
    statements.push_back(indexStatement("syllcounts", "WORD"));
    return statements;
}

void createWordSchema(WordDatabase& database) {
    // A savepoint, so that the schema is all or nothing also inside a caller's transaction.
    database.runStatement("SAVEPOINT word_schema");
    try {
        for (const std::string& statement : wordSchemaStatements())
            database.runStatement(statement);
        // The catalogue rows follow every CREATE, since the wordbooks table must exist before rows
        // are inserted into it.
        for (const ShippedWordbook& book : SHIPPED_WORDBOOKS)
            database.runStatement(
                std::string("INSERT INTO wordbooks (BOOKNAME,TABLENAME) VALUES('") + book.bookName +
                "','" + book.tableName + "')");
        database.runStatement("RELEASE word_schema");
    } catch (const DatabaseError&) {
        try {
            // Rolling back to the savepoint undoes every table made so far; the release then
            // removes the savepoint itself, which the rollback alone leaves open.
            database.runStatement("ROLLBACK TO word_schema; RELEASE word_schema");
        } catch (const DatabaseError&) {
            // The first failure is the one worth reporting.
        }
        throw;
    }
}

} // namespace zv
