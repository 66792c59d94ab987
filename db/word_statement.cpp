#include "db/word_statement.h"

#include "db/cpp_sqlite3_exception.h"

#include <sqlite3.h>

#include <utility>

namespace zv {

WordStatement::WordStatement(sqlite3* connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement) {}

WordStatement::WordStatement(WordStatement&& other) noexcept
    : connection_(other.connection_), statement_(std::exchange(other.statement_, nullptr)) {}

WordStatement& WordStatement::operator=(WordStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        connection_ = other.connection_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

WordStatement::~WordStatement() {
    sqlite3_finalize(statement_);
}

void WordStatement::bind(int parameter, std::string_view text) {
    checkStatement();
    checkBound(
        sqlite3_bind_text(statement_, parameter, text.data(), int(text.size()), SQLITE_TRANSIENT),
        "Error binding string param");
}

void WordStatement::bind(int parameter, int number) {
    checkStatement();
    checkBound(sqlite3_bind_int(statement_, parameter, number), "Error binding int param");
}

std::string WordStatement::firstField() {
    checkStatement();
    const int stepped = sqlite3_step(statement_);
    std::string field;
    if (stepped == SQLITE_ROW) {
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, 0)))
            field.assign(text, std::size_t(sqlite3_column_bytes(statement_, 0)));
    }
    // Resetting ends the read at once, so the statement holds no lock between runs.
    const int reset = sqlite3_reset(statement_);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
        throw CppSQLite3Exception(reset, sqlite3_errmsg(connection_));
    return field;
}

void WordStatement::checkStatement() const {
    if (!statement_)
        throw CppSQLite3Exception(CppSQLite3Exception::LAYER_ERROR, "Null Virtual Machine pointer");
}

void WordStatement::checkBound(int result, const char* failure) const {
    if (result != SQLITE_OK)
        throw CppSQLite3Exception(CppSQLite3Exception::LAYER_ERROR, failure);
}

} // namespace zv
