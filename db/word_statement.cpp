/*
 * Owns one prepared statement on a borrowed connection. bindAll resets it and binds texts to
 * parameters 1, 2 and on; firstField and run step it and reset it for the next run, while firstRow
 * hands it, stepped, to a WordQuery and leaves this object empty.
 */
#include "db/word_statement.h"

#include "db/database_error.h"

#include <sqlite3.h>

#include <utility>

namespace zv {

WordStatement::WordStatement(sqlite3* connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement) {}

WordStatement::WordStatement(WordStatement&& other) noexcept
    : connection_(other.connection_), statement_(std::exchange(other.statement_, nullptr)) {}

WordStatement& WordStatement::operator=(WordStatement&& other) noexcept {
    if (this != &other) {
        // sqlite3_finalize on a null statement does nothing, so an empty object needs no test here
        // or in the destructor.
        sqlite3_finalize(statement_);
        connection_ = other.connection_;
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

WordStatement::~WordStatement() {
    sqlite3_finalize(statement_);
}

void WordStatement::checkStatement() const {
    if (!statement_)
        throw DatabaseError(DatabaseError::LAYER_ERROR, "Null Virtual Machine pointer");
}

void WordStatement::bind(int parameter, std::string_view text) {
    checkStatement();
    const int result =
        sqlite3_bind_text(statement_, parameter, text.data(), int(text.size()), SQLITE_TRANSIENT);
    if (result != SQLITE_OK)
        throw DatabaseError(result, "Error binding string param");
}

void WordStatement::bind(int parameter, int number) {
    checkStatement();
    const int result = sqlite3_bind_int(statement_, parameter, number);
    if (result != SQLITE_OK)
        throw DatabaseError(result, "Error binding int param");
}

void WordStatement::bindAll(const std::vector<std::string>& values) {
    checkStatement();
    // The reset must come first, since a stepped statement rejects new bindings. It keeps the old
    // bindings, so a parameter past values.size() keeps its earlier value.
    sqlite3_reset(statement_);
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(int(i) + 1, values[i]);
}

int WordStatement::step() {
    const int stepped = sqlite3_step(statement_);
    if (stepped != SQLITE_DONE && stepped != SQLITE_ROW) {
        // The reset hands back the error of the failed step and readies the statement again.
        const int result = sqlite3_reset(statement_);
        throw DatabaseError(result, sqlite3_errmsg(connection_));
    }
    return stepped;
}

std::optional<std::string> WordStatement::readFirstField() {
    std::optional<std::string> field;
    if (step() == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, 0));
        field = text ? std::string(text, std::size_t(sqlite3_column_bytes(statement_, 0)))
                     : std::string();
    }
    // Resetting ends the read at once, so the statement holds no lock between runs.
    sqlite3_reset(statement_);
    return field;
}

std::string WordStatement::firstField() {
    checkStatement();
    return readFirstField().value_or(std::string());
}

std::optional<std::string> WordStatement::firstField(const std::vector<std::string>& values) {
    bindAll(values);
    return readFirstField();
}

int WordStatement::run(const std::vector<std::string>& values) {
    bindAll(values);
    step();
    // sqlite3_changes counts the rows of the last finished INSERT, UPDATE or DELETE on the
    // connection.
    sqlite3_reset(statement_);
    return sqlite3_changes(connection_);
}

WordQuery WordStatement::firstRow(const std::vector<std::string>& values) && {
    bindAll(values);
    const int stepped = sqlite3_step(statement_);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) {
        // This object is given up by the call, so a failed step finalizes the statement instead of
        // resetting it; the finalize returns the step's code.
        const int finalized = sqlite3_finalize(std::exchange(statement_, nullptr));
        throw DatabaseError(finalized, sqlite3_errmsg(connection_));
    }
    // The cursor takes the statement stepped once; SQLITE_DONE means the result has no row, so the
    // cursor starts at end.
    return WordQuery(connection_, std::exchange(statement_, nullptr), stepped == SQLITE_DONE);
}

} // namespace zv
