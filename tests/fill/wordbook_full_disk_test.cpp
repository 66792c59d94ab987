// Wordbooks on a disk that fills up: a small file system of the test's own holds the database.
#include "fill_fixture.h"
#include "support/small_file_system.h"

#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_loader.h"

#include <cstdio>
#include <fstream>

namespace zv::test {
namespace {

// Room the small disk has beyond the shipped database: 2 * 1024 * 1024 = 2,097,152 bytes. The
// first test's 100-line book must fit in it and its 200000-line book must not.
constexpr std::size_t ROOM_LEFT = 2 * 1024 * 1024;

// Each test gets a fresh small disk sized to the shipped database plus ROOM_LEFT, holding a copy
// of that database. The text files to load go in a scratch folder outside the disk, so they take
// none of its room.
class WordbookFullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Where the small file system cannot be mounted, the test is skipped with the disk's own
        // reason instead of failing.
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot();
        // The database has to sit on the small disk so that its writes run into the full disk.
        std::filesystem::copy_file(ZV_WORDS_DB, databasePath);
    }

    // A text file outside the small disk, of `lines` lines of ten words.
    std::string textFile(const std::string& name, int lines) {
        const std::string path = outside.file(name);
        std::ofstream file(path);
        for (int line = 0; line < lines; ++line)
            file << "these words fill one row of the book line " << line << " again\n";
        return path;
    }
    // Names a new wordbook through the recording dialogs, then loads the text file into the table
    // that naming chose. The result is the loader's own, or a failure when naming gave nothing.
    Result<int> create(const std::string& fileName, const std::string& path) {
        const std::optional<NewWordbook> book = nameNewWordbook(databasePath, dialogs, fileName);
        if (!book)
            return Failure{"not named"};
        WordbookLoad load{path, book->bookName, book->tableName};
        WordDatabase database;
        // Each helper opens a connection of its own, so no connection stays open from one step to
        // the next.
        database.open(databasePath);
        return loadWordbook(database, load);
    }
    std::vector<std::string> books() {
        WordDatabase database;
        database.open(databasePath);
        return wordbookNames(database);
    }
    std::string firstField(const std::string& sql) {
        WordDatabase database;
        database.open(databasePath);
        return database.runQuery(sql).textField(0);
    }
    // Writes into the small disk until it has no room left.
    void fillTheDisk() {
        // Writes 4096-byte blocks and flushes after each one. A short write or a failed flush ends
        // the loop as soon as the disk is full, instead of bytes waiting in the stdio buffer.
        std::FILE* filler = std::fopen(disk.file("filler").c_str(), "wb");
        // Inside this void helper, a failed assertion returns only from fillTheDisk, not from the
        // test.
        ASSERT_TRUE(filler);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }

    // The size is read from the shipped database when the fixture is built, before SetUp copies
    // it. Members are initialised in declaration order, so the disk exists before databasePath is
    // taken from it.
    SmallFileSystem disk{std::filesystem::file_size(ZV_WORDS_DB) + ROOM_LEFT};
    ScratchFolder outside;
    std::string databasePath = disk.file("words54.db");
    RecordingDialogs dialogs;
    // The wordbooks the shipped database already holds, in the order wordbookNames lists them.
    const std::vector<std::string> shipped{"nonsensewords", "zadazovazphrases"};
};

TEST_F(WordbookFullDiskTest, ALoadThatFillsTheDiskSaysSoAndLeavesNothing) {
    // A small book is made first, so the test can check that the failed load leaves it and the
    // file size untouched.
    ASSERT_TRUE(create("keep.txt", textFile("keep.txt", 100)).ok());
    const auto sizeBefore = std::filesystem::file_size(databasePath);

    // Far more rows than the room left.
    const Result<int> big = create("big.txt", textFile("big.txt", 200000));
    // The full disk is reported as a failed result, not thrown.
    ASSERT_FALSE(big.ok());
    EXPECT_EQ(big.reason(), "The disk is full: the wordbook big was not created.");
    EXPECT_EQ(books(), (std::vector<std::string>{"nonsensewords", "zadazovazphrases", "keep"}));
    // No table named big4 remains after the failed load.
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM sqlite_master WHERE name = 'big4'"), "0");
    // The database file is exactly as large as before, so the failed load left no growth behind.
    EXPECT_EQ(std::filesystem::file_size(databasePath), sizeBefore);
    EXPECT_EQ(firstField("PRAGMA integrity_check"), "ok");
    // The full disk is told only through the result's reason, with no dialog message.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WordbookFullDiskTest, DeletingABookWorksOnAFullDisk) {
    // A large book is made while there is still room, so there is something to delete once the
    // disk is full.
    ASSERT_TRUE(create("keep.txt", textFile("keep.txt", 20000)).ok());
    // After this even a 10-line book no longer fits, as the next call shows.
    fillTheDisk();
    const Result<int> refused = create("more.txt", textFile("more.txt", 10));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.reason(), "The disk is full: the wordbook more was not created.");

    // Deleting has to succeed with no free room at all. The lambda answers yes to whatever
    // two-string question deleteWordbook asks.
    EXPECT_TRUE(deleteWordbook(databasePath, dialogs, "keep",
                               [](const std::string&, const std::string&) { return true; }));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(books(), shipped);
    // The book's table keep3 goes along with its catalogue entry.
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM sqlite_master WHERE name = 'keep3'"), "0");
    EXPECT_EQ(firstField("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace zv::test
