/*
 * Checks DatabaseError, the exception the database layer throws. Its message is "NAME[code]:
 * detail", where errorCodeAsString looks the name up by code, and errorMessage and what give that
 * same text. The tests cover the formatting, the name given to each code, takingOver with a detail
 * allocated by SQLite, and copies and assignments that must keep their own message after the
 * original is gone.
 */
#include "db/database_error.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

namespace zv {
namespace {

TEST(DatabaseError, FormatsNameCodeAndDetail) {
    struct Case {
        int code;
        const char* detail;
        const char* message;
    };
    // The cases fix the edge rules. A null or empty detail leaves nothing after ": ". Code 0 is
    // formatted like any failure. Codes 26, 200 and -1 lie outside the named codes, so they print
    // UNKNOWN_ERROR.
    const Case cases[] = {
        {1000, "Database not open", "CPPSQLITE_ERROR[1000]: Database not open"},
        {1, nullptr, "SQLITE_ERROR[1]: "},
        {0, "not an error", "SQLITE_OK[0]: not an error"},
        {5, "database is locked", "SQLITE_BUSY[5]: database is locked"},
        {26, "file is not a database", "UNKNOWN_ERROR[26]: file is not a database"},
        {200, "x", "UNKNOWN_ERROR[200]: x"},
        {-1, "", "UNKNOWN_ERROR[-1]: "},
    };
    for (const Case& c : cases) {
        const DatabaseError exception(c.code, c.detail);
        EXPECT_EQ(exception.errorCode(), c.code);
        EXPECT_STREQ(exception.errorMessage(), c.message);
        EXPECT_STREQ(exception.what(), c.message);
    }
}

TEST(DatabaseError, NamesEveryCodeOfTheTable) {
    const char* const names[] = {
        "SQLITE_OK",       "SQLITE_ERROR",     "SQLITE_INTERNAL", "SQLITE_PERM",
        "SQLITE_ABORT",    "SQLITE_BUSY",      "SQLITE_LOCKED",   "SQLITE_NOMEM",
        "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR",    "SQLITE_CORRUPT",
        "SQLITE_NOTFOUND", "SQLITE_FULL",      "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",
        "SQLITE_EMPTY",    "SQLITE_SCHEMA",    "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
        "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS",    "SQLITE_AUTH",
        "SQLITE_FORMAT",   "SQLITE_RANGE"};
    // Codes 0 through 25 are named in order, so names[code] is the expected name for each code.
    for (int code = 0; code <= 25; ++code)
        EXPECT_STREQ(DatabaseError::errorCodeAsString(code), names[code]) << code;
    EXPECT_STREQ(DatabaseError::errorCodeAsString(100), "SQLITE_ROW");
    EXPECT_STREQ(DatabaseError::errorCodeAsString(101), "SQLITE_DONE");
    EXPECT_STREQ(DatabaseError::errorCodeAsString(1000), "CPPSQLITE_ERROR");
    // Each code just outside a named range (26, 99, 102, 999, 1001) reads as unknown, and so does
    // a negative one. So does 266, whose low byte is 10 (SQLITE_IOERR), which shows the lookup
    // uses the whole code and not its low byte.
    for (int code : {26, 99, 102, 999, 1001, 266, -5})
        EXPECT_STREQ(DatabaseError::errorCodeAsString(code), "UNKNOWN_ERROR") << code;
}

TEST(DatabaseError, TakesOverAnSqliteDetail) {
    // sqlite3_mprintf allocates the detail, and the test never frees it, leaving that to
    // takingOver; the message shows the detail text was read in.
    char* detail = sqlite3_mprintf("no such table: %s", "nouns");
    const DatabaseError exception = DatabaseError::takingOver(1, detail);
    EXPECT_STREQ(exception.errorMessage(), "SQLITE_ERROR[1]: no such table: nouns");
    // A null detail is accepted and gives the same empty tail as the constructor does.
    const DatabaseError absent = DatabaseError::takingOver(1, nullptr);
    EXPECT_STREQ(absent.errorMessage(), "SQLITE_ERROR[1]: ");
}

TEST(DatabaseError, CopiesOwnTheirMessage) {
    // The original lives on the heap so that it can be destroyed while copy and assigned are still
    // being checked.
    auto original = std::make_unique<DatabaseError>(6, "database table is locked");
    const DatabaseError copy(*original);
    DatabaseError assigned(1000, "Null Results pointer");
    assigned = *original;
    // Distinct pointers show the copy holds its own message buffer, not the original's.
    EXPECT_NE(copy.errorMessage(), original->errorMessage());
    // Once the original is freed, copy and assigned must still give the full text, so neither may
    // point into the original's storage.
    original.reset();
    EXPECT_EQ(copy.errorCode(), 6);
    EXPECT_STREQ(copy.errorMessage(), "SQLITE_LOCKED[6]: database table is locked");
    EXPECT_EQ(assigned.errorCode(), 6);
    EXPECT_STREQ(assigned.errorMessage(), "SQLITE_LOCKED[6]: database table is locked");
}

} // namespace
} // namespace zv
