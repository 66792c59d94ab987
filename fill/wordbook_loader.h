#pragma once

#include "engine/result.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace zv {

class WordDatabase;

// With "exclude short" set, words of fewer characters than this are left out of the groups.
constexpr int SHORTEST_KEPT_WORD = 4;

// One load of a text file into a new wordbook, shared between the thread that starts it and
// the worker that runs it: the stop flag and the progress are the only parts both touch.
struct WordbookLoad {
    std::string filePath;
    std::string bookName;
    std::string tableName;
    bool excludeShort = false;

    // Set by the starting thread; the worker looks at it before each line, word and row.
    std::atomic<bool> stop{false};
    // The bytes of the file read so far and the file's size, for a progress bar.
    std::atomic<std::uint64_t> bytesRead{0};
    std::atomic<std::uint64_t> fileSize{0};
};

// Creates the wordbook's table, reads the file line by line into it and adds the book to the
// catalogue, on the open database it is given:
// - a line holding a space is cut at every single space; its words (each double quote turned
//   into "'", short ones left out with excludeShort) are stored in groups of ten joined by
//   single spaces, one row per group; the words of an unfinished group are dropped;
// - a line without a space and of more than one character is stored whole as one row (its
//   double quotes turned into "'");
// - shorter lines are skipped.
// A file that cannot be read gives an empty wordbook; a stopped load keeps the rows read so
// far, and one stopped before its first row leaves no book. All of it is one transaction: a write
// that fails (a full disk, a locked database) ends the load and leaves nothing of the book, and so
// does a process killed while loading, since SQLite rolls back its unfinished transaction when the
// database is next opened. Gives the rows stored, or why the wordbook was not created.
Result<int> loadWordbook(WordDatabase& database, WordbookLoad& load);

} // namespace zv
