/*
 * Keeps one word database, opened from the build's path on first use, for all callers, and reads
 * field 0 of a query's first row as text or as a number.
 */
#include "word_database_test_access.h"

#include <string>

namespace zv::test {

WordDatabase& builtDatabase() {
    static WordDatabase database;
    if (!database.isOpen()) {
        database.open(ZV_WORDS_DB);
    }
    return database;
}

std::string firstField(const std::string& sql) {
    WordQuery query = builtDatabase().runQuery(sql);
    return query.atEnd() ? std::string() : query.textField(0);
}

int firstNumber(const std::string& sql) {
    // The leading 0 turns an empty field (no row) into 0 and leaves a number's value alone: "42"
    // becomes "042", which parses to 42.
    return std::stoi("0" + firstField(sql));
}

} // namespace zv::test
