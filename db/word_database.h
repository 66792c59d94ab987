#pragma once

#include "db/word_query.h"
#include "db/word_statement.h"
#include "db/word_table.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

// One connection to an SQLite database file. Commands open it around each operation and close
// it afterwards; every failure is a thrown CppSQLite3Exception.
class WordDatabase {
  public:
    // How long a statement waits for another connection's lock before failing with SQLITE_BUSY.
    static constexpr int BUSY_TIMEOUT_MS = 60000;

    enum class OpenMode {
        EXISTING,          // the program's own use: a missing file is an error, never created
        CREATE_IF_MISSING, // the build-time database builder
    };

    WordDatabase() = default;
    WordDatabase(const WordDatabase&) = delete;
    WordDatabase& operator=(const WordDatabase&) = delete;
    ~WordDatabase();

    // Opens the file for reading and writing. A missing or unreadable file, or one that is not
    // a database, throws with SQLite's own message and leaves this object closed.
    void open(const std::string& path, OpenMode mode = OpenMode::EXISTING);
    // Closing a closed database does nothing.
    void close() noexcept;
    bool isOpen() const { return connection_ != nullptr; }

    // Runs every statement of the text and returns the rows changed by the last one.
    int runStatement(const std::string& sql);
    // A cursor on the first row of the first statement of the text, or at end when it has none.
    WordQuery runQuery(const std::string& sql);
    // The whole result of the text.
    WordTable loadTable(const std::string& sql);
    // The first statement of the text, prepared to be run many times with values bound.
    WordStatement prepare(const std::string& sql);

  private:
    void checkOpen() const;
    sqlite3_stmt* prepareFirstStatement(const std::string& sql);

    sqlite3* connection_ = nullptr;
};

} // namespace zv
