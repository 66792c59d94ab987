/*
 * Keeps the wordbook catalogue, the `wordbooks` table whose rows pair a BOOKNAME with the
 * TABLENAME holding that book's words. It derives book and table names from file names and typed
 * names, and lists, looks up, renames and deletes books. Each operation that takes a path opens
 * its own WordDatabase there and shows database failures through the dialogs. Protected books are
 * refused before any database is opened.
 */
#include "fill/wordbook_catalogue.h"

#include "db/database_error.h"
#include "db/word_database.h"
#include "fill/fill_target.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace zv {

namespace {

// Book names taken from files replace these characters with "_"; typed new names replace the
// shorter set, which leaves ' . space , and -, with "-".
constexpr std::string_view CREATION_REPLACED = "\"|&!?%$@()#`:;'. ,-\n\r\t";
constexpr std::string_view RENAME_REPLACED = "\"|&!?%$@()#`:;\n\r\t";
// Compared with lower-cased names, so any casing of these names is protected.
constexpr std::string_view PROTECTED_NAMES[] = {"nonsensewords", "zadazovazphrases"};
// SQLite refuses to create a table whose name begins so.
constexpr std::string_view RESERVED_TABLE_PREFIX = "sqlite_";

// Byte by byte; the sets are ASCII, so bytes of multi-byte UTF-8 characters never match.
std::string replaceEach(std::string text, std::string_view characters, char replacement) {
    for (char& c : text)
        if (characters.find(c) != std::string_view::npos)
            c = replacement;
    return text;
}

// ASCII only: bytes outside A to Z, UTF-8 ones included, stay as they are.
std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Runs one catalogue statement; a failure is shown and the caller goes on. False on failure.
template <class Statement> bool runShowingFailure(Dialogs& dialogs, Statement statement) {
    try {
        statement();
        return true;
    } catch (const DatabaseError& error) {
        showDatabaseError(dialogs, error);
        return false;
    }
}

// Runs a statement that frees room in the database. On a full disk its rollback journal finds
// no room, so it then keeps the journal in memory: deleting must still work, as the way to make
// room again.
void runFreeingRoom(WordDatabase& database, const std::string& sql,
                    const std::vector<std::string>& values) {
    try {
        database.runStatement(sql, values);
    } catch (const DatabaseError& error) {
        // Only a full disk is retried, once, after the journal moves to memory for the rest of
        // this connection; a failing retry throws to the caller.
        if (error.errorCode() != SQLITE_FULL)
            throw;
        database.runStatement("PRAGMA journal_mode = MEMORY");
        database.runStatement(sql, values);
    }
}

} // namespace

bool isProtectedWordbook(const std::string& bookName) {
    const std::string name = lowerCase(bookName);
    return std::find(std::begin(PROTECTED_NAMES), std::end(PROTECTED_NAMES), name) !=
           std::end(PROTECTED_NAMES);
}

namespace {

// Shows why a protected book is left alone; true when it was refused.
bool refusedAsProtected(Dialogs& dialogs, const std::string& bookName, const std::string& done,
                        const std::string& action) {
    if (!isProtectedWordbook(bookName))
        return false;
    dialogs.showMessage("Selected wordbook can't be " + done + "\n(used by Zodavedez)",
                        "WORDBOOK " + action + " MESSAGE");
    return true;
}

} // namespace

// For example a"b becomes "a""b".
std::string tableIdentifier(const std::string& tableName) {
    std::string identifier = "\"";
    for (const char c : tableName)
        identifier += c == '"' ? std::string("\"\"") : std::string(1, c);
    return identifier + "\"";
}

std::optional<std::string> bookNameOfFile(const std::string& fileName) {
    // "notes.txt" gives "notes" and "a.txt" gives "a", while ".txt" gives nothing. The last four
    // characters go whatever they are.
    if (fileName.size() <= 4)
        return std::nullopt;
    return replaceEach(fileName.substr(0, fileName.size() - 4), CREATION_REPLACED, '_');
}

std::string newTableName(const std::string& name, int number) {
    std::string table;
    for (const char c : lowerCase(name)) {
        // For example "Café 1" with number 7: c, a and f are kept, é's lead byte gives one "_" and
        // its continuation byte nothing, and the space gives "_", so the result is "caf__17".
        const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (kept)
            table += c;
        else if (!isContinuationByte(c)) // one "_" for each character, however many bytes
            table += '_';
    }
    return table + std::to_string(number);
}

std::string cleanedNewBookName(const std::string& typed) {
    return replaceEach(typed, RENAME_REPLACED, '-');
}

std::vector<std::string> wordbookNames(WordDatabase& database) {
    std::vector<std::string> names;
    // The query has no ORDER BY, so the order is whatever SQLite returns.
    for (WordQuery row = database.runQuery("SELECT BOOKNAME FROM wordbooks"); !row.atEnd();
         row.advance())
        names.push_back(row.textField(0));
    return names;
}

std::vector<std::string> listWordbooks(const std::string& databasePath, Dialogs& dialogs) {
    WordDatabase database;
    if (!openWordDatabase(database, databasePath, dialogs))
        return {};
    try {
        return wordbookNames(database);
    } catch (const DatabaseError& error) {
        showDatabaseError(dialogs, error);
        return {};
    }
}

std::string wordbookTableName(WordDatabase& database, const std::string& bookName) {
    const WordQuery row =
        database.runQuery("SELECT TABLENAME FROM wordbooks WHERE BOOKNAME = ?", {bookName});
    // The empty text stands for no such book; the callers test for it.
    return row.atEnd() ? std::string() : row.textField(0);
}

std::optional<NewWordbook> nameNewWordbook(const std::string& databasePath, Dialogs& dialogs,
                                           const std::string& fileName) {
    std::optional<std::string> name = bookNameOfFile(fileName);
    if (!name)
        return std::nullopt;
    WordDatabase database;
    if (!openWordDatabase(database, databasePath, dialogs))
        return std::nullopt;
    // After the loop this is the ID of the last row the query returns; with no rows the number
    // becomes 1.
    int lastId = 0;
    bool duplicate = false;
    const bool read = runShowingFailure(dialogs, [&] {
        for (WordQuery row = database.runQuery("SELECT ID, BOOKNAME FROM wordbooks"); !row.atEnd();
             row.advance()) {
            lastId = row.intField(0);
            // The comparison leaves the name lower-cased, so every book named after a file
            // is lower case unless it is the catalogue's first.
            name = lowerCase(*name);
            duplicate = duplicate || lowerCase(row.textField(1)) == *name;
        }
    });
    if (!read)
        return std::nullopt;
    const int number = lastId + 1;
    // The table name always carries the number, and the book name only when it duplicates. If
    // "notes" exists and the last ID is 4, "Notes.txt" gives book "notes5" and table "notes5".
    NewWordbook book{duplicate ? *name + std::to_string(number) : *name,
                     newTableName(*name, number)};
    // The table name is lower-cased, so a file named "SQLite_x.txt" is refused too.
    if (book.tableName.compare(0, RESERVED_TABLE_PREFIX.size(), RESERVED_TABLE_PREFIX) == 0) {
        dialogs.showMessage("A wordbook can't be named " + book.bookName +
                                ":\nnames beginning with sqlite_ are kept by the database.",
                            "WORDBOOK NAME MESSAGE");
        return std::nullopt;
    }
    return book;
}

bool renameWordbook(const std::string& databasePath, Dialogs& dialogs, const std::string& bookName,
                    const AskName& askNewName) {
    if (refusedAsProtected(dialogs, bookName, "renamed", "RENAME"))
        return false;
    const std::optional<std::string> typedName = askNewName();
    if (!typedName)
        return false;
    const std::string newName = cleanedNewBookName(*typedName);
    // The cleaned name goes through the protection check, which ignores case, so "NonsenseWords"
    // is refused as well.
    if (isProtectedWordbook(newName)) {
        dialogs.showMessage("A wordbook can't be renamed to " + newName + "\n(used by Zodavedez)",
                            "WORDBOOK RENAME MESSAGE");
        return false;
    }
    WordDatabase database;
    if (!openWordDatabase(database, databasePath, dialogs))
        return false;
    return runShowingFailure(dialogs, [&] {
        database.runStatement("UPDATE wordbooks SET BOOKNAME = ? WHERE BOOKNAME = ?",
                              {newName, bookName});
    });
}

bool deleteWordbook(const std::string& databasePath, Dialogs& dialogs, const std::string& bookName,
                    const Confirm& confirm) {
    if (refusedAsProtected(dialogs, bookName, "deleted", "DELETE"))
        return false;
    if (!confirm("Delete the wordbook " + bookName + "? Its words cannot be restored.",
                 "Wordbook Delete"))
        return false;
    WordDatabase database;
    if (!openWordDatabase(database, databasePath, dialogs))
        return false;
    // NONEFOUND stays when the lookup finds no row or fails; the DELETE and DROP below then use
    // that name.
    std::string tableName = NO_TABLE_FOUND;
    bool done = runShowingFailure(dialogs, [&] {
        if (const std::string found = wordbookTableName(database, bookName); !found.empty())
            tableName = found;
    });
    // The statement comes before "&& done", so a failed lookup never skips it; `done` gathers
    // every outcome.
    done =
        runShowingFailure(dialogs,
                          [&] {
                              // The row goes before the table; both may free room, hence
                              // runFreeingRoom.
                              runFreeingRoom(database, "DELETE FROM wordbooks WHERE TABLENAME = ?",
                                             {tableName});
                          }) &&
        done;
    done = runShowingFailure(
               dialogs,
               [&] { runFreeingRoom(database, "DROP TABLE " + tableIdentifier(tableName), {}); }) &&
           done;
    return done;
}

} // namespace zv
