#include "fill/wordbook_loader.h"

#include "db/cpp_sqlite3_exception.h"
#include "db/word_database.h"
#include "engine/text_file.h"
#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_fill.h"
#include "render/utf8.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zv {

namespace {

// Stores the rows of one load in timed batches.
class RowWriter {
  public:
    RowWriter(WordDatabase& database, const std::string& tableName)
        : database_(database),
          insert_(
              database.prepare("INSERT INTO " + tableIdentifier(tableName) + " (WORD) VALUES(?)")) {
        runQuietly("BEGIN");
    }
    ~RowWriter() { runQuietly("COMMIT"); }

    void store(const std::string& row) {
        try {
            stored_ += insert_.run({row});
        } catch (const CppSQLite3Exception&) {
            return; // a row that cannot be stored is skipped
        }
        if (stored_ % LOADER_COMMIT_CHECK_ROWS != 0)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastCommit_ >= LOADER_COMMIT_INTERVAL) {
            runQuietly("COMMIT");
            runQuietly("BEGIN");
            lastCommit_ = now;
        }
    }
    int stored() const { return stored_; }

  private:
    void runQuietly(const char* sql) {
        try {
            database_.runStatement(sql);
        } catch (const CppSQLite3Exception&) {
            // A transaction that cannot begin or end leaves each row to commit on its own.
        }
    }

    WordDatabase& database_;
    WordStatement insert_;
    int stored_ = 0;
    std::chrono::steady_clock::time_point lastCommit_ = std::chrono::steady_clock::now();
};

std::string withSingleQuotes(std::string_view word) {
    std::string text(word);
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

void loadWords(std::string_view line, WordbookLoad& load, RowWriter& rows) {
    std::string group;
    int inGroup = 0;
    for (std::size_t start = 0; start <= line.size() && !load.stop;) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        const std::string_view word = line.substr(start, end - start);
        start = end + 1;
        if (load.excludeShort && countCharacters(word) < std::size_t(SHORTEST_KEPT_WORD))
            continue;
        group.append(inGroup > 0 ? " " : "").append(withSingleQuotes(word));
        if (++inGroup == WORDBOOK_GROUP_SIZE && !load.stop) {
            rows.store(group);
            group.clear();
            inGroup = 0;
        }
    }
}

} // namespace

int loadWordbook(WordDatabase& database, WordbookLoad& load) {
    if (load.filePath.size() <= 1)
        return 0;
    TextFileReader file(load.filePath);
    if (!file.isOpen())
        return 0;
    load.fileSize = file.size();
    std::optional<RowWriter> rows;
    try {
        rows.emplace(database, load.tableName);
    } catch (const CppSQLite3Exception&) {
        return 0; // no such table: nothing can be stored
    }
    std::string line;
    while (!load.stop && file.nextLine(line)) {
        if (line.find(' ') != std::string::npos)
            loadWords(line, load, *rows);
        else if (countCharacters(line) > 1)
            rows->store(withSingleQuotes(line));
        load.bytesRead = file.bytesRead();
    }
    const int stored = rows->stored();
    rows.reset();
    return stored;
}

} // namespace zv
