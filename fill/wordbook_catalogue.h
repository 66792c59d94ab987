#pragma once

#include "engine/dialogs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv {

class WordDatabase;

// The first entry of the wordbook list, standing for no wordbook.
constexpr const char* NO_WORDBOOK_ENTRY = "Select Wordbook";
// The table name of a book without a catalogue row.
constexpr const char* NO_TABLE_FOUND = "NONEFOUND";

// Asks the person a yes-or-no question (text, caption); true for yes.
using Confirm = std::function<bool(const std::string& text, const std::string& caption)>;

// The two shipped wordbooks, "nonsensewords" and "zadazovazphrases", keep the poems' phrase
// tables: they are never renamed or deleted, and no other book takes their names.
bool isProtectedWordbook(const std::string& bookName);

// A table name as it goes into a statement: in double quotes, so that a name such as
// "2021_notes3" is one identifier; a quote inside is doubled.
std::string tableIdentifier(const std::string& tableName);

// The book name a text file gives: the file name without its last four characters (the
// extension), each of " | & ! ? % $ @ ( ) # ` : ; ' . space , - (and the double quote), line
// break and tab turned into "_". Nothing when the name has four characters or fewer.
std::optional<std::string> bookNameOfFile(const std::string& fileName);

// A wordbook's table name: the name lower-cased, each character other than a to z, 0 to 9 and
// "_" turned into "_", followed by the catalogue number.
std::string newTableName(const std::string& name, int number);

// A new name typed for a wordbook, each of " | & ! ? % $ @ ( ) # ` : ; (and the double quote),
// line break and tab turned into "-".
std::string cleanedNewBookName(const std::string& typed);

// Every BOOKNAME of the catalogue, in the order the catalogue gives them.
std::vector<std::string> wordbookNames(WordDatabase& database);

// The wordbook list of the windows: every BOOKNAME of the catalogue of the database at the path.
// A database that cannot be opened or read is shown as "db error" and gives none.
std::vector<std::string> listWordbooks(const std::string& databasePath, Dialogs& dialogs);

// The TABLENAME of the book, or the empty text when the catalogue has no such book.
std::string wordbookTableName(WordDatabase& database, const std::string& bookName);

// The names of a wordbook still to be loaded (`loadWordbook` creates it).
struct NewWordbook {
    std::string bookName;
    std::string tableName;
};

// Names a new wordbook after a text file (its name, without the folder); writes nothing. Book
// names are compared without regard to case: a name already in the catalogue gets the number
// the book's catalogue row will have. A file name too short to name a book gives nothing; so
// does a table name that SQLite keeps for itself (beginning with "sqlite_"), and a database
// that cannot be opened or read, each with a message.
std::optional<NewWordbook> nameNewWordbook(const std::string& databasePath, Dialogs& dialogs,
                                           const std::string& fileName);

// Asks the person for a new name; nothing when they cancel.
using AskName = std::function<std::optional<std::string>()>;

// Renames a book to the name `askNewName` gives (a protected book is refused with a message
// before the question, a protected name after it); the table keeps its name. False when it was
// refused or cancelled, or a message reported a failure.
bool renameWordbook(const std::string& databasePath, Dialogs& dialogs, const std::string& bookName,
                    const AskName& askNewName);

// Deletes a book's catalogue row and drops its table, once `confirm` says yes (a protected
// book is refused with a message). A failed statement is shown as "db error" and the next one
// still runs. False when it was refused, not confirmed, or a message reported a failure.
bool deleteWordbook(const std::string& databasePath, Dialogs& dialogs, const std::string& bookName,
                    const Confirm& confirm);

} // namespace zv
