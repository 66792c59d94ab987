#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

// A forward-only cursor over the rows of one prepared statement. Exactly one cursor owns a
// statement: moving a cursor hands the statement over and leaves the source empty, so the
// statement is finalized once. Every operation but release() throws "Null Virtual Machine
// pointer" on an empty cursor.
class WordQuery {
  public:
    WordQuery() = default;
    // Takes a freshly stepped statement; atEnd tells whether that first step found no row.
    WordQuery(sqlite3* connection, sqlite3_stmt* statement, bool atEnd);
    WordQuery(WordQuery&& other) noexcept;
    // Finalizes the statement this cursor held before taking the other's.
    WordQuery& operator=(WordQuery&& other) noexcept;
    WordQuery(const WordQuery&) = delete;
    WordQuery& operator=(const WordQuery&) = delete;
    ~WordQuery();

    bool atEnd() const;
    void advance();
    int columnCount() const;
    // The field as text; a NULL field, or any field once the cursor is at end, gives the empty
    // text.
    std::string textField(int index) const;
    // The same text without a copy, valid until the cursor moves.
    std::string_view textView(int index) const;
    // Whether the field holds a text (not NULL, a number or a blob); false at end.
    bool holdsText(int index) const;
    // The field as an integer, or nullValue when it is NULL or the cursor is at end.
    int intField(int index, int nullValue = 0) const;
    // Finalizes the statement now, so that another query may follow on the same connection.
    void release();

  private:
    void checkStatement() const;
    void checkIndex(int index) const;
    void finalizeQuietly() noexcept;

    sqlite3* connection_ = nullptr; // borrowed from the WordDatabase
    sqlite3_stmt* statement_ = nullptr;
    bool atEnd_ = true;
    int columnCount_ = 0;
};

} // namespace zv
