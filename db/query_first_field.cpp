/*
 * Reads the first field of a query's first row. Errors are either dropped or reported through the
 * caller's message callback.
 */
#include "db/query_first_field.h"

#include "db/database_error.h"
#include "db/database_failure_message.h"
#include "db/word_database.h"

namespace zv {

// The nullptr becomes an empty std::function, so the overload below shows no message.
std::string queryFirstField(WordDatabase& database, const std::string& sql) {
    return queryFirstField(database, sql, nullptr);
}

std::string queryFirstField(WordDatabase& database, const std::string& sql,
                            const ShowMessage& showMessage) {
    try {
        WordQuery query = database.runQuery(sql);
        return query.atEnd() ? std::string() : query.textField(0);
    } catch (const DatabaseError&) {
        if (showMessage)
            showMessage(DATABASE_ERROR_MESSAGE, DATABASE_ERROR_CAPTION);
        return {};
    }
}

} // namespace zv
