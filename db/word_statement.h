#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

// One statement prepared once and run many times with new values bound to its "?" parameters
// (numbered from 1). Exactly one object owns the statement: moving hands it over.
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

    // The value is copied; binding fails with "Error binding string param" or "Error binding
    // int param".
    void bind(int parameter, std::string_view text);
    void bind(int parameter, int number);

    // Runs the statement with the values bound and gives field 0 of its first row as text, or
    // the empty text when there is no row or the field is NULL. The statement is ready to run
    // again afterwards, also after a failure, which throws CppSQLite3Exception.
    std::string firstField();

  private:
    void checkStatement() const;
    void checkBound(int result, const char* failure) const;

    sqlite3* connection_ = nullptr; // borrowed from the WordDatabase
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace zv
