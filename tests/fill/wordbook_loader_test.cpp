// Loading text files into wordbook tables, on a copy of the real word database.
#include "fill_fixture.h"

#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_loader.h"

#include <csignal>
#include <fstream>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace zv::test {
namespace {

class WordbookLoaderTest : public FillFixture {
  protected:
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
        WordbookLoad job{filePath, "book", "book3", excludeShort};
        const Result<int> result = loadWordbook(*openDatabase(), job);
        EXPECT_TRUE(result.ok()) << result.reason();
        return result ? result.value() : -1;
    }
    // The book, as the catalogue lists it, and the rows of its table.
    std::string catalogued() {
        return firstField("SELECT BOOKNAME || '|' || TABLENAME FROM wordbooks WHERE ID > 2");
    }
    bool tableExists() {
        return firstField("SELECT COUNT(*) FROM sqlite_master WHERE name = 'book3'") == "1";
    }
    void forgetTheBook() {
        run("DROP TABLE IF EXISTS book3");
        run("DELETE FROM wordbooks WHERE TABLENAME = 'book3'");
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
        forgetTheBook();
        writeFile(c.file);
        EXPECT_EQ(load(c.excludeShort), int(c.rows.size())) << c.file;
        EXPECT_EQ(rows(), c.rows) << c.file;
        EXPECT_EQ(catalogued(), "book|book3");
    }
}

TEST_F(WordbookLoaderTest, AFileThatCannotBeReadGivesAnEmptyBook) {
    for (const std::string& path :
         {folder.file("missing.txt"), folder.file(""), std::string("x")}) {
        forgetTheBook();
        filePath = path;
        EXPECT_EQ(load(), 0) << path;
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(catalogued(), "book|book3");
    }
}

TEST_F(WordbookLoaderTest, ALoadStoresEveryRowAndReportsItsProgress) {
    std::string file;
    for (int line = 0; line < 5000; ++line)
        file += words(1, 20) + "\n";
    writeFile(file);
    WordbookLoad job{filePath, "book", "book3"};
    EXPECT_EQ(loadWordbook(*openDatabase(), job).value(), 10000);
    EXPECT_EQ(job.bytesRead.load(), file.size());
    EXPECT_EQ(job.fileSize.load(), file.size());
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM book3"), "10000");
    EXPECT_EQ(firstField("SELECT MAX(ID) FROM book3"), "10000");
}

// A load stopped before it stored a row would leave an empty book to clutter the list.
TEST_F(WordbookLoaderTest, ALoadStoppedBeforeItsFirstRowLeavesNoBook) {
    writeFile(words(1, 10) + "\n");
    WordbookLoad job{filePath, "book", "book3"};
    job.stop = true;
    const Result<int> result = loadWordbook(*openDatabase(), job);
    ASSERT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(result.value(), 0);
    EXPECT_FALSE(tableExists());
    EXPECT_EQ(catalogued(), "");
}

// The worker runs on a thread of its own; the stop flag set from another thread ends it before
// the end of the file, and every row it stored before stays stored.
TEST_F(WordbookLoaderTest, StoppingALargeLoadKeepsWhatWasStoredAndReadsNoFurther) {
    std::string line = words(1, 10) + "\n";
    std::string file;
    for (int i = 0; i < 100000; ++i)
        file += line;
    writeFile(file);

    WordbookLoad job{filePath, "book", "book3"};
    std::atomic<int> stored{-1};
    std::thread worker([&job, &stored, database = openDatabase()] {
        stored = loadWordbook(*database, job).value();
    });
    while (job.bytesRead.load() < 2 * line.size() * 1000 && stored.load() < 0)
        std::this_thread::yield();
    job.stop = true;
    worker.join();

    EXPECT_GE(stored.load(), 2 * 1000);
    EXPECT_LT(stored.load(), 100000);
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM book3"), std::to_string(stored.load()));
    EXPECT_LT(job.bytesRead.load(), job.fileSize.load());
    EXPECT_EQ(catalogued(), "book|book3");
}

// A write that fails ends the load with the reason, and nothing of the book stays.
TEST_F(WordbookLoaderTest, AFailedWriteLeavesNothingAndSaysWhy) {
    writeFile(words(1, 10));
    const std::string shipped = firstField("SELECT COUNT(*) FROM wordbooks");
    const struct {
        const char* preparation;
        const char* failure;
    } cases[] = {
        {"CREATE TABLE book3(x)",
         "SQLITE_ERROR[1]: table \"book3\" already exists\nThe wordbook book was not created."},
        // The catalogue row comes last: the table and its rows go with it.
        {"CREATE TRIGGER refuse BEFORE INSERT ON wordbooks BEGIN SELECT RAISE(FAIL, 'no'); END",
         "SQLITE_CONSTRAINT[19]: no\nThe wordbook book was not created."},
    };
    for (const auto& c : cases) {
        run(c.preparation);
        WordbookLoad job{filePath, "book", "book3"};
        const Result<int> result = loadWordbook(*openDatabase(), job);
        ASSERT_FALSE(result.ok()) << result.value();
        EXPECT_EQ(result.reason(), c.failure);
        EXPECT_EQ(firstField("SELECT COUNT(*) FROM wordbooks"), shipped);
        run("DROP TABLE IF EXISTS book3");
        run("DROP TRIGGER IF EXISTS refuse");
    }
    EXPECT_FALSE(tableExists());
}

// A load killed outright (as by kill -9) leaves nothing once the database is opened again.
TEST_F(WordbookLoaderTest, AKilledLoadLeavesNothing) {
    std::string file;
    for (int i = 0; i < 200000; ++i)
        file += words(1, 10) + "\n";
    writeFile(file);
    const std::uint64_t aFewRows = file.size() / 200;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        WordbookLoad job{filePath, "book", "book3"};
        std::thread killer([&job, aFewRows] {
            while (job.bytesRead.load() < aFewRows)
                std::this_thread::yield();
            raise(SIGKILL);
        });
        WordDatabase database;
        database.open(databasePath);
        static_cast<void>(loadWordbook(database, job));
        raise(SIGKILL); // the load outran the killer: end the same way
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(catalogued(), "");
    EXPECT_FALSE(tableExists());
}

} // namespace
} // namespace zv::test
