#include "db/query_first_field.h"

#include "db/cpp_sqlite3_exception.h"
#include "db/word_database.h"

namespace zv {

std::string queryFirstField(WordDatabase& database, const std::string& sql) {
    return queryFirstField(database, sql, nullptr);
}

std::string queryFirstField(WordDatabase& database, const std::string& sql,
                            const ShowMessage& showMessage) {
    try {
        WordQuery query = database.runQuery(sql);
        return query.atEnd() ? std::string() : query.textField(0);
    } catch (const CppSQLite3Exception&) {
        if (showMessage)
            showMessage("Zivureduv database error", "db error");
        return {};
    }
}

} // namespace zv
