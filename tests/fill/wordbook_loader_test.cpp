// Loading text files into wordbook tables, on a copy of the real word database.
#include "fill_fixture.h"

#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_loader.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

namespace zv::test {
namespace {

class WordbookLoaderTest : public FillFixture {
  protected:
    WordbookLoaderTest() { run("CREATE TABLE book3(ID integer primary key,WORD char(80))"); }

    void writeFile(const std::string& bytes) { std::ofstream(filePath, std::ios::binary) << bytes; }
    std::vector<std::string> rows() {
        WordDatabase database;
        database.open(databasePath);
        std::vector<std::string> words;
        for (WordQuery row = database.runQuery("SELECT WORD FROM book3 ORDER BY ID"); !row.atEnd();
             row.advance())
            words.push_back(row.textField(0));
        return words;
    }
    std::unique_ptr<WordDatabase> openDatabase() {
        auto database = std::make_unique<WordDatabase>();
        database->open(databasePath);
        return database;
    }
    int load(bool excludeShort = false) {
        WordbookLoad job{filePath, "book3", excludeShort};
        return loadWordbook(*openDatabase(), job);
    }

    std::string filePath = folder.file("My Words.txt");
};

std::string words(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i)
        text += (i > from ? " word" : "word") + std::to_string(i);
    return text;
}

TEST_F(WordbookLoaderTest, LinesBecomeGroupsOfTenOrSingleRows) {
    const struct {
        std::string file;
        bool excludeShort;
        std::vector<std::string> rows;
    } cases[] = {
        {words(1, 25) + "\n", false, {words(1, 10), words(11, 20)}}, // the last five are dropped
        {words(1, 9) + "\n" + words(10, 19) + "\n", false, {words(10, 19)}}, // no group spans lines
        {"a an the house garden " + words(1, 8) + "\n", true, {"house garden " + words(1, 8)}},
        {"a an the house garden " + words(1, 5) + "\n",
         false,
         {"a an the house garden " + words(1, 5)}},
        {"say\"cheese\"\r\nx\n\nok\n", true, {"say'cheese'", "ok"}}, // single words: no exclusion
        {"\"quoted\" " + words(1, 9), false, {"'quoted' " + words(1, 9)}},
        {"two  spaces " + words(1, 7), false, {"two  spaces " + words(1, 7)}}, // an empty word
        {"two  spaces " + words(1, 9), true, {"spaces " + words(1, 9)}},
        {"caf\xE9 " + words(1, 9), false, {"caf\xC3\xA9 " + words(1, 9)}}, // Windows-1252
        {"", false, {}},
    };
    for (const auto& c : cases) {
        run("DELETE FROM book3");
        writeFile(c.file);
        EXPECT_EQ(load(c.excludeShort), int(c.rows.size())) << c.file;
        EXPECT_EQ(rows(), c.rows) << c.file;
    }
}

TEST_F(WordbookLoaderTest, AFileThatCannotBeReadLoadsNothing) {
    for (const std::string& path :
         {folder.file("missing.txt"), folder.file(""), std::string("x")}) {
        filePath = path;
        EXPECT_EQ(load(), 0) << path;
    }
    EXPECT_TRUE(rows().empty());
}

TEST_F(WordbookLoaderTest, ALoadStoresEveryRowAndReportsItsProgress) {
    std::string file;
    for (int line = 0; line < 5000; ++line)
        file += words(1, 20) + "\n";
    writeFile(file);
    WordbookLoad job{filePath, "book3"};
    EXPECT_EQ(loadWordbook(*openDatabase(), job), 10000);
    EXPECT_EQ(job.bytesRead.load(), file.size());
    EXPECT_EQ(job.fileSize.load(), file.size());
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM book3"), "10000");
    EXPECT_EQ(firstField("SELECT MAX(ID) FROM book3"), "10000");
}

// The worker runs on a thread of its own; the stop flag set from another thread ends it soon,
// and every row it stored before stays stored.
TEST_F(WordbookLoaderTest, StoppingALargeLoadKeepsWhatWasStoredAndEndsPromptly) {
    std::string line = words(1, 10) + "\n";
    std::string file;
    for (int i = 0; i < 100000; ++i)
        file += line;
    writeFile(file);

    WordbookLoad job{filePath, "book3"};
    std::atomic<int> stored{-1};
    std::thread worker(
        [&job, &stored, database = openDatabase()] { stored = loadWordbook(*database, job); });
    while (job.bytesRead.load() < 2 * line.size() * 1000 && stored.load() < 0)
        std::this_thread::yield();
    const auto stopped = std::chrono::steady_clock::now();
    job.stop = true;
    worker.join();
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(2));

    EXPECT_GE(stored.load(), 2 * 1000);
    EXPECT_LT(stored.load(), 100000);
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM book3"), std::to_string(stored.load()));
    EXPECT_LT(job.bytesRead.load(), job.fileSize.load());
}

TEST_F(WordbookLoaderTest, AMissingTableStoresNothing) {
    writeFile(words(1, 10));
    WordbookLoad job{filePath, "no_such_table"};
    EXPECT_EQ(loadWordbook(*openDatabase(), job), 0);
}

} // namespace
} // namespace zv::test
