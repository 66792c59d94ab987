#pragma once

#include <string>

namespace zv {

// The whole result of one query held in memory, with a current row (0 at first). Exactly one
// table owns a result: moving hands it over and leaves the source empty. Every operation
// throws "Null Results pointer" on an empty table.
class WordTable {
  public:
    WordTable() = default;
    // Takes the result array of sqlite3_get_table: a header row of column names, then the rows.
    WordTable(char** results, int rowCount, int columnCount);
    WordTable(WordTable&& other) noexcept;
    WordTable& operator=(WordTable&& other) noexcept;
    WordTable(const WordTable&) = delete;
    WordTable& operator=(const WordTable&) = delete;
    ~WordTable();

    int rowCount() const;
    int columnCount() const;
    void selectRow(int row);
    // The field of the current row as text; a NULL field gives the empty text.
    std::string textField(int index) const;

  private:
    void checkResults() const;

    char** results_ = nullptr;
    int rowCount_ = 0;
    int columnCount_ = 0;
    int currentRow_ = 0;
};

} // namespace zv
