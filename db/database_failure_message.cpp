/*
 * Turns a caught database error into text for a person, with a plain sentence in place of a lock
 * timeout's detail.
 */
#include "db/database_failure_message.h"

#include "db/database_error.h"

#include <sqlite3.h>

namespace zv {

std::string databaseFailureMessage(const DatabaseError& failure) {
    if (failure.errorCode() == SQLITE_BUSY)
        return DATABASE_IN_USE_MESSAGE;
    const char* message = failure.errorMessage();
    return message ? message : "";
}

} // namespace zv
