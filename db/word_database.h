#pragma once

#include "db/word_query.h"
#include "db/word_statement.h"
#include "db/word_table.h"

#include <string>
#include <vector>

struct sqlite3;

namespace zv {

// One connection to an SQLite database file. Commands open it around each operation and close
// it afterwards; every failure is a thrown DatabaseError.
class WordDatabase {
  public:
    // How long a statement waits for another connection's lock before failing with SQLITE_BUSY:
    // long enough for another program's write to end, short enough not to look hung.
    static constexpr int BUSY_TIMEOUT_MS = 5000;

    enum class OpenMode {
        Existing,        // the program's own use: a missing file is an error, never created
        CreateIfMissing, // the build-time database builder
    };

    WordDatabase() = default;
    WordDatabase(const WordDatabase&) = delete;
    WordDatabase& operator=(const WordDatabase&) = delete;
    ~WordDatabase();

    // Opens the file for reading and writing. A missing or unreadable file, or one that is not
    // a database, throws with SQLite's own message and leaves this object closed; so does an
    // existing file that holds no tables (SQLite takes an empty file for an empty database).
    void open(const std::string& path, OpenMode mode = OpenMode::Existing);
    // Closing a closed database does nothing.
    void close() noexcept;
    bool isOpen() const { return connection_ != nullptr; }

    // Runs every statement of the text and returns the rows changed by the last one.
    int runStatement(const std::string& sql);
    // A cursor on the first row of the first statement of the text, or at end when it has none.
    WordQuery runQuery(const std::string& sql);
    // The whole result of the text.
    WordTable loadTable(const std::string& sql);

    // One statement whose "?" parameters take the values, bound in order as texts: names and
    // other values from the user never become part of the statement's text.
    WordStatement prepare(const std::string& sql);
    int runStatement(const std::string& sql, const std::vector<std::string>& values);
    WordQuery runQuery(const std::string& sql, const std::vector<std::string>& values);

    // Whether `column = ?` with a text bound finds exactly the rows whose column holds the same
    // bytes: the column of `table` has text affinity and the BINARY collation, and the database
    // keeps its texts in UTF-8. False also when there is no such table or column.
    bool comparesTextAsBytes(const std::string& table, const std::string& column);

  private:
    void checkOpen() const;
    bool holdsTables();

    sqlite3* connection_ = nullptr;
};

} // namespace zv
