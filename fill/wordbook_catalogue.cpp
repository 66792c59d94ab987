#include "fill/wordbook_catalogue.h"

#include "db/cpp_sqlite3_exception.h"
#include "db/word_database.h"
#include "db/word_schema.h"
#include "fill/fill_target.h"

#include <string_view>

namespace zv {

namespace {

constexpr std::string_view CREATION_REPLACED = "\"|&!?%$@()#`:;'. ,-";
constexpr std::string_view RENAME_REPLACED = "\"|&!?%$@()#`:;";

std::string replaceEach(std::string text, std::string_view characters, char replacement) {
    for (char& c : text)
        if (characters.find(c) != std::string_view::npos)
            c = replacement;
    return text;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Runs one catalogue statement; a failure is shown and the caller goes on. False on failure.
template <class Statement> bool runShowingFailure(Dialogs& dialogs, Statement statement) {
    try {
        statement();
        return true;
    } catch (const CppSQLite3Exception& error) {
        showDatabaseError(dialogs, error);
        return false;
    }
}

} // namespace

bool isProtectedWordbook(const std::string& bookName) {
    return bookName.find("nonsensewords") != std::string::npos ||
           bookName.find("zadazovazphrases") != std::string::npos;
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

std::string tableIdentifier(const std::string& tableName) {
    std::string identifier = "\"";
    for (const char c : tableName)
        identifier += c == '"' ? std::string("\"\"") : std::string(1, c);
    return identifier + "\"";
}

std::optional<std::string> bookNameOfFile(const std::string& fileName) {
    if (fileName.size() <= 4)
        return std::nullopt;
    return replaceEach(fileName.substr(0, fileName.size() - 4), CREATION_REPLACED, '_');
}

std::string newTableName(const std::string& name, int number) {
    std::string table;
    for (const char c : lowerCase(name)) {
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
    } catch (const CppSQLite3Exception& error) {
        showDatabaseError(dialogs, error);
        return {};
    }
}

std::string wordbookTableName(WordDatabase& database, const std::string& bookName) {
    const WordQuery row =
        database.runQuery("SELECT TABLENAME FROM wordbooks WHERE BOOKNAME = ?", {bookName});
    return row.atEnd() ? std::string() : row.textField(0);
}

std::optional<NewWordbook> createWordbook(const std::string& databasePath, Dialogs& dialogs,
                                          const std::string& fileName) {
    std::optional<std::string> name = bookNameOfFile(fileName);
    if (!name)
        return std::nullopt;
    WordDatabase database;
    if (!openWordDatabase(database, databasePath, dialogs))
        return std::nullopt;
    int lastId = 0;
    bool duplicate = false;
    runShowingFailure(dialogs, [&] {
        for (WordQuery row = database.runQuery("SELECT ID, BOOKNAME FROM wordbooks"); !row.atEnd();
             row.advance()) {
            lastId = row.intField(0);
            // The comparison leaves the name lower-cased, so every book named after a file
            // is lower case unless it is the catalogue's first.
            name = lowerCase(*name);
            duplicate = duplicate || lowerCase(row.textField(1)) == *name;
        }
    });
    const int number = lastId + 1;
    const NewWordbook book{duplicate ? *name + std::to_string(number) : *name,
                           newTableName(*name, number)};
    runShowingFailure(dialogs, [&] {
        database.runStatement("INSERT INTO wordbooks (BOOKNAME,TABLENAME) VALUES(?,?)",
                              {book.bookName, book.tableName});
    });
    runShowingFailure(dialogs, [&] {
        database.runStatement(wordbookTableStatement(tableIdentifier(book.tableName)));
    });
    return book;
}

bool renameWordbook(const std::string& databasePath, Dialogs& dialogs, const std::string& bookName,
                    const AskName& askNewName) {
    if (refusedAsProtected(dialogs, bookName, "renamed", "RENAME"))
        return false;
    const std::optional<std::string> typedName = askNewName();
    if (!typedName)
        return false;
    WordDatabase database;
    if (!openWordDatabase(database, databasePath, dialogs))
        return false;
    return runShowingFailure(dialogs, [&] {
        database.runStatement("UPDATE wordbooks SET BOOKNAME = ? WHERE BOOKNAME = ?",
                              {cleanedNewBookName(*typedName), bookName});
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
    std::string tableName = NO_TABLE_FOUND;
    bool done = runShowingFailure(dialogs, [&] {
        if (const std::string found = wordbookTableName(database, bookName); !found.empty())
            tableName = found;
    });
    done = runShowingFailure(dialogs,
                             [&] {
                                 database.runStatement("DELETE FROM wordbooks WHERE TABLENAME = ?",
                                                       {tableName});
                             }) &&
           done;
    done =
        runShowingFailure(
            dialogs, [&] { database.runStatement("DROP TABLE " + tableIdentifier(tableName)); }) &&
        done;
    return done;
}

} // namespace zv
