#include "db/word_database.h"

#include "db/database_error.h"

#include <sqlite3.h>

#include <utility>

namespace zv {

namespace {

std::string asciiLowerCase(const char* text) {
    std::string result = text ? text : "";
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return result;
}

} // namespace

WordDatabase::~WordDatabase() {
    close();
}

void WordDatabase::open(const std::string& path, OpenMode mode) {
    close();
    const int flags =
        SQLITE_OPEN_READWRITE | (mode == OpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    sqlite3* connection = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
        // The wordbook statements quote names with double quotes; keep SQLite reading them as
        // text whatever its build default.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
        // Opening only reads the file header lazily; reading the schema here makes a file that
        // is not a database fail now rather than in the middle of a command.
        result = sqlite3_exec(connection, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) {
        const DatabaseError failure(result, sqlite3_errmsg(connection));
        sqlite3_close(connection);
        throw failure;
    }
    connection_ = connection;
    if (mode == OpenMode::Existing && !holdsTables()) {
        close();
        throw DatabaseError(SQLITE_NOTADB, "file holds no tables");
    }
}

bool WordDatabase::holdsTables() {
    return !runQuery("SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1").atEnd();
}

void WordDatabase::close() noexcept {
    // A statement still alive keeps the connection until it is finalized; close_v2 defers the
    // close to that moment instead of leaking the connection.
    sqlite3_close_v2(std::exchange(connection_, nullptr));
}

int WordDatabase::runStatement(const std::string& sql) {
    checkOpen();
    char* error = nullptr;
    const int result = sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &error);
    if (result != SQLITE_OK)
        throw DatabaseError::takingOver(result, error);
    return sqlite3_changes(connection_);
}

WordQuery WordDatabase::runQuery(const std::string& sql) {
    return prepare(sql).firstRow({});
}

WordTable WordDatabase::loadTable(const std::string& sql) {
    checkOpen();
    char** results = nullptr;
    int rows = 0;
    int columns = 0;
    char* error = nullptr;
    const int result =
        sqlite3_get_table(connection_, sql.c_str(), &results, &rows, &columns, &error);
    if (result != SQLITE_OK)
        throw DatabaseError::takingOver(result, error);
    return WordTable(results, rows, columns);
}

WordStatement WordDatabase::prepare(const std::string& sql) {
    checkOpen();
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr);
    if (prepared != SQLITE_OK)
        throw DatabaseError(prepared, sqlite3_errmsg(connection_));
    if (!statement) // the text held only white space or comments
        throw DatabaseError(DatabaseError::LAYER_ERROR, "No SQL statement to run");
    return WordStatement(connection_, statement);
}

int WordDatabase::runStatement(const std::string& sql, const std::vector<std::string>& values) {
    return prepare(sql).run(values);
}

WordQuery WordDatabase::runQuery(const std::string& sql, const std::vector<std::string>& values) {
    return prepare(sql).firstRow(values);
}

bool WordDatabase::comparesTextAsBytes(const std::string& table, const std::string& column) {
    checkOpen();
    const char* declaredType = nullptr;
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(connection_, nullptr, table.c_str(), column.c_str(),
                                      &declaredType, &collation, nullptr, nullptr,
                                      nullptr) != SQLITE_OK)
        return false;
    // SQLite's affinity rules: a declared type naming INT is an integer column, else one naming
    // CHAR, CLOB or TEXT a text column.
    const std::string type = asciiLowerCase(declaredType);
    const bool textAffinity =
        type.find("int") == std::string::npos &&
        (type.find("char") != std::string::npos || type.find("clob") != std::string::npos ||
         type.find("text") != std::string::npos);
    return textAffinity && asciiLowerCase(collation) == "binary" &&
           runQuery("PRAGMA encoding").textField(0) == "UTF-8";
}

void WordDatabase::checkOpen() const {
    if (!connection_)
        throw DatabaseError(DatabaseError::LAYER_ERROR, "Database not open");
}

} // namespace zv
