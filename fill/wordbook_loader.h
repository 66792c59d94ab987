#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace zv {

class WordDatabase;

// The loader commits its rows in batches: every 1000 rows, once a second has passed since the
// last commit, and at the end. Each commit waits for the disk, so timed batches let a 10 MB file
// load in about a second however slow the disk; a stopped load commits what it stored, and a
// crash loses at most the last second's rows.
constexpr int LOADER_COMMIT_CHECK_ROWS = 1000;
constexpr std::chrono::milliseconds LOADER_COMMIT_INTERVAL{1000};
// With "exclude short" set, words of fewer characters than this are left out of the groups.
constexpr int SHORTEST_KEPT_WORD = 4;

// One load of a text file into a wordbook table, shared between the thread that starts it and
// the worker that runs it: the stop flag and the progress are the only parts both touch.
struct WordbookLoad {
    std::string filePath;
    std::string tableName;
    bool excludeShort = false;

    // Set by the starting thread; the worker looks at it before each line, word and row.
    std::atomic<bool> stop{false};
    // The bytes of the file read so far and the file's size, for a progress bar.
    std::atomic<std::uint64_t> bytesRead{0};
    std::atomic<std::uint64_t> fileSize{0};
};

// Reads the file line by line into the table, on the open database it is given:
// - a line holding a space is cut at every single space; its words (each double quote turned
//   into "'", short ones left out with excludeShort) are stored in groups of ten joined by
//   single spaces, one row per group; the words of an unfinished group are dropped;
// - a line without a space and of more than one character is stored whole as one row (its
//   double quotes turned into "'");
// - shorter lines are skipped.
// A file that cannot be read loads nothing; a row that cannot be stored is skipped. Rows are
// committed in transactions. Returns the rows stored.
int loadWordbook(WordDatabase& database, WordbookLoad& load);

} // namespace zv
