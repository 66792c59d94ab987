/*
 * Wraps one prepared statement as a forward-only cursor. The constructor takes a statement already
 * stepped once, advance() steps it again, and the field readers read the current row, answering as
 * for NULL once the last row is passed. A failed step finalizes the statement and throws, which
 * leaves the cursor empty.
 */
#include "db/word_query.h"

#include "db/database_error.h"

#include <sqlite3.h>

#include <utility>

namespace zv {

WordQuery::WordQuery(sqlite3* connection, sqlite3_stmt* statement, bool atEnd)
    : connection_(connection), statement_(statement), atEnd_(atEnd),
      columnCount_(sqlite3_column_count(statement)) {}

WordQuery::WordQuery(WordQuery&& other) noexcept
    : connection_(other.connection_), statement_(std::exchange(other.statement_, nullptr)),
      atEnd_(other.atEnd_), columnCount_(other.columnCount_) {}

WordQuery& WordQuery::operator=(WordQuery&& other) noexcept {
    if (this != &other) {
        finalizeQuietly();
        connection_ = other.connection_;
        statement_ = std::exchange(other.statement_, nullptr);
        atEnd_ = other.atEnd_;
        columnCount_ = other.columnCount_;
    }
    return *this;
}

WordQuery::~WordQuery() {
    finalizeQuietly();
}

bool WordQuery::atEnd() const {
    checkStatement();
    return atEnd_;
}

void WordQuery::advance() {
    checkStatement();
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_DONE) {
        atEnd_ = true;
    } else if (result != SQLITE_ROW) {
        // sqlite3_finalize returns the code of the failed step; from here on the cursor is empty.
        const int finalizeResult = sqlite3_finalize(std::exchange(statement_, nullptr));
        throw DatabaseError(finalizeResult, sqlite3_errmsg(connection_));
    }
}

int WordQuery::columnCount() const {
    checkStatement();
    return columnCount_;
}

std::string WordQuery::textField(int index) const {
    return std::string(textView(index));
}

std::string_view WordQuery::textView(int index) const {
    checkIndex(index);
    if (atEnd_) // past the last row there is no row to read; its fields count as NULL
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    if (!text)
        return {};
    // The length is asked after the text, as SQLite needs for it to be the length of that UTF-8
    // text, zero bytes inside included.
    return std::string_view(text, std::size_t(sqlite3_column_bytes(statement_, index)));
}

// The stored type is tested, so a number gives false although textView would read it as text.
bool WordQuery::holdsText(int index) const {
    checkIndex(index);
    return !atEnd_ && sqlite3_column_type(statement_, index) == SQLITE_TEXT;
}

int WordQuery::intField(int index, int nullValue) const {
    checkIndex(index);
    // NULL is tested first because sqlite3_column_int gives 0 for it, which would hide nullValue.
    if (atEnd_ || sqlite3_column_type(statement_, index) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_int(statement_, index);
}

void WordQuery::release() {
    if (!statement_)
        return;
    const int result = sqlite3_finalize(std::exchange(statement_, nullptr));
    if (result != SQLITE_OK)
        throw DatabaseError(result, sqlite3_errmsg(connection_));
}

void WordQuery::checkStatement() const {
    if (!statement_)
        throw DatabaseError(DatabaseError::LAYER_ERROR, "Null Virtual Machine pointer");
}

void WordQuery::checkIndex(int index) const {
    checkStatement();
    if (index < 0 || index >= columnCount_)
        throw DatabaseError(DatabaseError::LAYER_ERROR, "Invalid field index requested");
}

void WordQuery::finalizeQuietly() noexcept {
    // A failure here was already reported by the step that caused it.
    sqlite3_finalize(std::exchange(statement_, nullptr));
}

} // namespace zv
