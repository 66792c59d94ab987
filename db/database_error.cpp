/*
 * Builds the database layer's exception. Its message is a string that SQLite's allocator formats
 * and frees, so copying allocates a fresh copy and destruction frees it. A table names the primary
 * codes, and a switch names the rest.
 */
#include "db/database_error.h"

#include <sqlite3.h>

#include <utility>

namespace zv {

DatabaseError::DatabaseError(int code, const char* detail)
    : code_(code),
      message_(sqlite3_mprintf("%s[%d]: %s", errorCodeAsString(code), code, detail ? detail : "")) {
}

// The detail is formatted into the message before it is freed, so the exception keeps no pointer
// to SQLite's string.
DatabaseError DatabaseError::takingOver(int code, char* sqliteDetail) {
    DatabaseError exception(code, sqliteDetail);
    sqlite3_free(sqliteDetail);
    return exception;
}

DatabaseError::DatabaseError(const DatabaseError& other)
    : std::exception(other), code_(other.code_),
      message_(other.message_ ? sqlite3_mprintf("%s", other.message_) : nullptr) {}

// Copy and swap: the old message passes to the temporary, whose destructor frees it, and
// self-assignment stays correct.
DatabaseError& DatabaseError::operator=(const DatabaseError& other) {
    DatabaseError copy(other);
    std::swap(code_, copy.code_);
    std::swap(message_, copy.message_);
    return *this;
}

DatabaseError::~DatabaseError() {
    sqlite3_free(message_);
}

const char* DatabaseError::errorMessage() const {
    return message_ ? message_ : "";
}

const char* DatabaseError::errorCodeAsString(int code) {
    static const char* const sqliteNames[] = {
        "SQLITE_OK",       "SQLITE_ERROR",     "SQLITE_INTERNAL", "SQLITE_PERM",
        "SQLITE_ABORT",    "SQLITE_BUSY",      "SQLITE_LOCKED",   "SQLITE_NOMEM",
        "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR",    "SQLITE_CORRUPT",
        "SQLITE_NOTFOUND", "SQLITE_FULL",      "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",
        "SQLITE_EMPTY",    "SQLITE_SCHEMA",    "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
        "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS",    "SQLITE_AUTH",
        "SQLITE_FORMAT",   "SQLITE_RANGE"};
    // The table holds 26 names for codes 0 to 25, so code 5 reads sqliteNames[5], "SQLITE_BUSY".
    constexpr int namedSqliteCodes = int(sizeof sqliteNames / sizeof sqliteNames[0]);
    if (code >= 0 && code < namedSqliteCodes)
        return sqliteNames[code];
    switch (code) {
    case SQLITE_ROW:
        return "SQLITE_ROW";
    case SQLITE_DONE:
        return "SQLITE_DONE";
    case LAYER_ERROR:
        return "CPPSQLITE_ERROR";
    default:
        return "UNKNOWN_ERROR";
    }
}

} // namespace zv
