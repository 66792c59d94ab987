#pragma once

#include "db/word_query.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

// One statement prepared once and run again and again with new values bound to its "?"
// parameters (numbered from 1), so that a value (a word, a wordbook's name, a line of a user's
// file) is never read as part of the statement. Exactly one object owns the prepared
// statement: moving hands it over.
class WordStatement {
  public:
    WordStatement() = default;
    // Takes a freshly prepared statement of the connection.
    WordStatement(sqlite3* connection, sqlite3_stmt* statement);
    WordStatement(WordStatement&& other) noexcept;
    WordStatement& operator=(WordStatement&& other) noexcept;
    WordStatement(const WordStatement&) = delete;
    WordStatement& operator=(const WordStatement&) = delete;
    ~WordStatement();

    // Binds one value, copied; a failure throws SQLite's code with "Error binding string param"
    // or "Error binding int param".
    void bind(int parameter, std::string_view text);
    void bind(int parameter, int number);

    // Runs the statement with the values bound so far and gives field 0 of its first row as
    // text, or the empty text when there is no row or the field is NULL.
    std::string firstField();
    // Binds the values to the parameters in order (texts) and gives field 0 of the first row
    // as text, or nothing without a row.
    std::optional<std::string> firstField(const std::vector<std::string>& values);
    // Binds the values and runs the statement to its end; returns the rows it changed.
    int run(const std::vector<std::string>& values);
    // Binds the values and hands the statement over to a cursor on the first row of its result.
    WordQuery firstRow(const std::vector<std::string>& values) &&;

    // After each run the statement is ready to run again, also after a failure, which throws
    // DatabaseError.

  private:
    void checkStatement() const;
    void bindAll(const std::vector<std::string>& values);
    // One step; a failure resets the statement and throws.
    int step();
    std::optional<std::string> readFirstField();

    sqlite3* connection_ = nullptr; // borrowed from the WordDatabase
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace zv
