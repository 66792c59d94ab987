/*
 * Fills a new wordbook table from a text file in one immediate transaction. It creates the table,
 * inserts each spaceless line whole and splits lines with spaces into groups of ten words, then
 * writes the catalogue row and commits. `load.stop` can end the reading early, and fileSize and
 * bytesRead give progress as each line ends. Any DatabaseError becomes a failure message naming
 * the book.
 */
#include "fill/wordbook_loader.h"

#include "db/database_error.h"
#include "db/database_failure_message.h"
#include "db/transaction.h"
#include "db/word_database.h"
#include "db/word_schema.h"
#include "engine/text_file.h"
#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_fill.h"
#include "render/utf8.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>

namespace zv {

namespace {

// Double quotes become single quotes.
std::string withSingleQuotes(std::string_view word) {
    std::string text(word);
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

void loadWords(std::string_view line, WordbookLoad& load, WordStatement& insert, int& stored) {
    std::string group;
    int inGroup = 0;
    // "start <= size" lets the word after the last space be read: "a b" gives "a", then "b"; a
    // trailing space gives one last empty word.
    for (std::size_t start = 0; start <= line.size() && !load.stop;) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        const std::string_view word = line.substr(start, end - start);
        start = end + 1;
        // Counts characters, not bytes; a skipped word does not count toward the group.
        if (load.excludeShort && countCharacters(word) < std::size_t(SHORTEST_KEPT_WORD))
            continue;
        group.append(inGroup > 0 ? " " : "").append(withSingleQuotes(word));
        // Only full groups of ten are stored, so a line of 23 kept words stores two rows and
        // leaves out its last three words.
        if (++inGroup == WORDBOOK_GROUP_SIZE && !load.stop) {
            stored += insert.run({group});
            group.clear();
            inGroup = 0;
        }
    }
}

// Reads the file's rows into the table; gives the rows stored. A failed write throws.
int loadRows(WordDatabase& database, WordbookLoad& load) {
    // A path of zero or one character stores no rows.
    if (load.filePath.size() <= 1)
        return 0;
    TextFileReader file(load.filePath);
    if (!file.isOpen())
        return 0;
    load.fileSize = file.size();
    WordStatement insert =
        database.prepare("INSERT INTO " + tableIdentifier(load.tableName) + " (WORD) VALUES(?)");
    int stored = 0;
    std::string line;
    while (!load.stop && file.nextLine(line)) {
        if (line.find(' ') != std::string::npos)
            loadWords(line, load, insert, stored);
        else if (countCharacters(line) > 1)
            stored += insert.run({withSingleQuotes(line)});
        load.bytesRead = file.bytesRead();
    }
    return stored;
}

std::string failureText(const DatabaseError& error, const std::string& bookName) {
    if (error.errorCode() == SQLITE_FULL)
        return "The disk is full: the wordbook " + bookName + " was not created.";
    return databaseFailureMessage(error) + "\nThe wordbook " + bookName + " was not created.";
}

} // namespace

Result<int> loadWordbook(WordDatabase& database, WordbookLoad& load) {
    try {
        // IMMEDIATE: a database another program is writing is found busy now, not halfway.
        Transaction transaction(database, Transaction::Lock::Immediate);
        // The table, its rows and the catalogue row share this transaction; only the path that
        // writes the catalogue row reaches commit.
        database.runStatement(wordbookTableStatement(tableIdentifier(load.tableName)));
        const int rowsStored = loadRows(database, load);
        // Stopped before its first row: an empty book would only clutter the list.
        if (load.stop && rowsStored == 0)
            return 0;
        database.runStatement("INSERT INTO wordbooks (BOOKNAME,TABLENAME) VALUES(?,?)",
                              {load.bookName, load.tableName});
        transaction.commit();
        return rowsStored;
    } catch (const DatabaseError& error) {
        // Creating the table, loading and the catalogue insert all end here on failure; a full
        // disk gets its own message.
        return Failure{failureText(error, load.bookName)};
    }
}

} // namespace zv
