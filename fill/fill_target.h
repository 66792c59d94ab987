#pragma once

#include "engine/dialogs.h"
#include "render/text_area.h"

#include <string>

namespace zv {

class DatabaseError;
class WordDatabase;

// How a window's single-value lookups report a database error: the main window drops it
// silently, a track window shows "Zivureduv database error" first.
enum class LookupErrors { Silent, Shown };

// The window a fill command pours into: its text area, its message boxes and wait message,
// the path of the word database it opens around the command, and its kind of lookup.
struct FillTarget {
    TextArea& area;
    Dialogs& dialogs;
    std::string databasePath;
    LookupErrors lookupErrors = LookupErrors::Silent;

    // The window's queryFirstField on the open database.
    std::string queryFirstField(WordDatabase& database, const std::string& sql) const;
};

// Shows a caught database failure: its message, with the caption "db error".
void showDatabaseError(Dialogs& dialogs, const DatabaseError& error);

// Opens the word database for a command. A missing, unreadable or broken file is shown as a
// database failure and gives false; nothing is created in its place.
bool openWordDatabase(WordDatabase& database, const std::string& path, Dialogs& dialogs);

} // namespace zv
