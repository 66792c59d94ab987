#pragma once

#include "db/word_database.h"
#include "db/word_numbering.h"

#include <optional>
#include <string>
#include <vector>

namespace zv {

// A column of a table read by the text of another: `answer` of the rows whose `key` holds a
// given text.
struct KeyedColumn {
    std::string table;
    std::string key;
    std::string answer;

    // The statement that asks one key: its answer is field 0 of the first row.
    std::string lookupSql() const;
};

// The answer of each key, by its number, as lookupSql() gives it (the first row's answer as
// text, the empty text when no row holds the key), all of them read in one pass over the table.
// Nothing when one pass cannot tell what the statement would: the key column does not compare
// its texts byte for byte (another collation, not text affinity, or a database not in UTF-8),
// the table is not an ordinary table with row IDs, or the read fails.
std::optional<std::vector<std::string>>
readAnswers(WordDatabase& database, const KeyedColumn& column, const WordNumbering& keys);

} // namespace zv
