#include "db/keyed_column.h"

#include "db/database_error.h"

namespace zv {

std::string KeyedColumn::lookupSql() const {
    return "SELECT " + answer + " FROM " + table + " WHERE " + key + " = ?";
}

std::optional<std::vector<std::string>>
readAnswers(WordDatabase& database, const KeyedColumn& column, const WordNumbering& keys) {
    if (!database.comparesTextAsBytes(column.table, column.key))
        return std::nullopt;
    std::vector<std::string> answers(keys.size());
    std::vector<bool> answered(keys.size(), false);
    try {
        // In row ID order, as the statement meets the rows of one key: its index on the key
        // column keeps equal keys in row ID order, a scan of the table reads them so.
        for (WordQuery rows = database.runQuery("SELECT " + column.key + ", " + column.answer +
                                                " FROM " + column.table + " ORDER BY rowid");
             !rows.atEnd(); rows.advance()) {
            // A NULL or a blob is never equal to a bound text.
            if (!rows.holdsText(0))
                continue;
            const std::optional<std::uint32_t> key = keys.find(rows.textView(0));
            if (key && !answered[*key]) {
                answers[*key] = rows.textField(1);
                answered[*key] = true;
            }
        }
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
    return answers;
}

} // namespace zv
