/*
 * Database helpers shared by the fill commands: a single-value lookup that reports errors
 * according to the window's LookupErrors, display of a caught database failure, and opening the
 * word database with that display when opening fails.
 */
#include "fill/fill_target.h"

#include "db/database_error.h"
#include "db/database_failure_message.h"
#include "db/query_first_field.h"
#include "db/word_database.h"

namespace zv {

std::string FillTarget::queryFirstField(WordDatabase& database, const std::string& sql) const {
    // Silent calls the overload without a reporter. Shown passes a callback that puts the text and
    // caption into this window's message box.
    if (lookupErrors == LookupErrors::Silent)
        return zv::queryFirstField(database, sql);
    return zv::queryFirstField(database, sql,
                               [this](const std::string& text, const std::string& caption) {
                                   dialogs.showMessage(text, caption);
                               });
}

void showDatabaseError(Dialogs& dialogs, const DatabaseError& error) {
    dialogs.showMessage(databaseFailureMessage(error), DATABASE_ERROR_CAPTION);
}

bool openWordDatabase(WordDatabase& database, const std::string& path, Dialogs& dialogs) {
    try {
        database.open(path);
        return true;
    } catch (const DatabaseError& error) {
        showDatabaseError(dialogs, error);
        return false;
    }
}

} // namespace zv
