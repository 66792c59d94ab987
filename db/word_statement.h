#pragma once

#include "db/word_query.h"

#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

// One statement prepared once and run again and again with new values bound to its "?"
// parameters, so that a value (a wordbook's name, a line of a user's file) is never read as
// part of the statement. Exactly one object owns the prepared statement.
class WordStatement {
  public:
    WordStatement(sqlite3* connection, sqlite3_stmt* statement);
    WordStatement(WordStatement&& other) noexcept;
    WordStatement& operator=(WordStatement&&) = delete;
    WordStatement(const WordStatement&) = delete;
    WordStatement& operator=(const WordStatement&) = delete;
    ~WordStatement();

    // Binds the values to the parameters in order (texts) and runs the statement to its end;
    // returns the rows it changed.
    int run(const std::vector<std::string>& values);
    // Binds the values and gives field 0 of the first row as text, or nothing without a row;
    // the statement is ready to run again.
    std::optional<std::string> firstField(const std::vector<std::string>& values);
    // Binds the values and hands the statement over to a cursor on the first row of its result.
    WordQuery firstRow(const std::vector<std::string>& values) &&;

  private:
    void bind(const std::vector<std::string>& values);
    // One step; a failure resets the statement and throws.
    int step();

    sqlite3* connection_;     // borrowed from the WordDatabase
    sqlite3_stmt* statement_; // owned
};

} // namespace zv
