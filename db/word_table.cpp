/*
 * Holds the grid of C strings from sqlite3_get_table and frees it with sqlite3_free_table once, in
 * the destructor or when a move assignment replaces it. selectRow sets the row that textField
 * reads; both check their index and throw on a bad one.
 */
#include "db/word_table.h"

#include "db/database_error.h"

#include <sqlite3.h>

#include <utility>

namespace zv {

namespace {

void checkRange(int value, int count, const char* detail) {
    if (value < 0 || value >= count)
        throw DatabaseError(DatabaseError::LAYER_ERROR, detail);
}

} // namespace

WordTable::WordTable(char** results, int rowCount, int columnCount)
    : results_(results), rowCount_(rowCount), columnCount_(columnCount) {}

WordTable::WordTable(WordTable&& other) noexcept
    : results_(std::exchange(other.results_, nullptr)), rowCount_(other.rowCount_),
      columnCount_(other.columnCount_), currentRow_(other.currentRow_) {}

WordTable& WordTable::operator=(WordTable&& other) noexcept {
    if (this != &other) {
        // The old result is freed before the other's is taken over, so none leaks.
        sqlite3_free_table(results_);
        results_ = std::exchange(other.results_, nullptr);
        rowCount_ = other.rowCount_;
        columnCount_ = other.columnCount_;
        currentRow_ = other.currentRow_;
    }
    return *this;
}

WordTable::~WordTable() {
    sqlite3_free_table(results_);
}

int WordTable::rowCount() const {
    checkResults();
    return rowCount_;
}

int WordTable::columnCount() const {
    checkResults();
    return columnCount_;
}

void WordTable::selectRow(int row) {
    checkResults();
    checkRange(row, rowCount_, "Invalid row index requested");
    currentRow_ = row;
}

std::string WordTable::textField(int index) const {
    checkResults();
    checkRange(index, columnCount_, "Invalid field index requested");
    // Row 0 of the grid holds the column names, so data row r starts at (r + 1) * columnCount;
    // with 3 columns, field 1 of row 0 is results_[4].
    const char* text = results_[(currentRow_ + 1) * columnCount_ + index];
    return text ? text : "";
}

void WordTable::checkResults() const {
    if (!results_)
        throw DatabaseError(DatabaseError::LAYER_ERROR, "Null Results pointer");
}

} // namespace zv
