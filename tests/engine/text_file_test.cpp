#include "engine/text_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {
namespace {

class TextFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zv_text_file_XXXXXX";
        folder_ = mkdtemp(pattern);
        path_ = folder_ + "/text.txt";
    }
    void TearDown() override {
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }
    void writeBytes(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

    std::string folder_;
    std::string path_;
};

TEST_F(TextFileTest, ReadsLineEndsAndReplacesInvalidBytes) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"one\r\ntwo\nthree\r\n", "one\ntwo\nthree\n"},
        {"lone\rcarriage\r\r\n", "lone\rcarriage\r\n"},
        {"caf\xE9", "caf\xEF\xBF\xBD"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"", ""},
    };
    for (const auto& c : cases) {
        writeBytes(c.bytes);
        EXPECT_EQ(readTextFile(path_), c.text);
    }
}

TEST_F(TextFileTest, ReadsOnlyTheLinesAskedFor) {
    const struct {
        std::string bytes;
        std::size_t lines;
        std::string text;
    } cases[] = {
        {"one\r\ntwo\nthree", 2, "one\ntwo\n"},
        {"one\ntwo", 5, "one\ntwo"},
        {"one\ntwo\n", 2, "one\ntwo\n"},
        {"one\n", 0, ""},
        {std::string(100000, 'x') + "\n" + std::string(100000, 'y') + "\nz\n", 1,
         std::string(100000, 'x') + "\n"},
        {std::string(200000, '\n'), 75, std::string(75, '\n')},
    };
    for (const auto& c : cases) {
        writeBytes(c.bytes);
        EXPECT_EQ(readTextFile(path_, c.lines), c.text) << c.lines;
    }
}

TEST_F(TextFileTest, MissingFileGivesNothing) {
    EXPECT_EQ(readTextFile(folder_ + "/missing.txt"), std::nullopt);
}

TEST_F(TextFileTest, FoldersDevicesAndPipesGiveNothing) {
    const std::string pipe = folder_ + "/pipe.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {folder_, std::string("/dev/zero"), pipe})
        EXPECT_EQ(readTextFile(path, 75), std::nullopt) << path;
    std::remove(pipe.c_str());
}

TEST_F(TextFileTest, WritesTheTextAsItIs) {
    ASSERT_EQ(writeTextFile(path_, "a\nb\n"), std::nullopt);
    std::ifstream file(path_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "a\nb\n");
}

TEST_F(TextFileTest, ReportsWhyAFileCannotBeWritten) {
    EXPECT_EQ(writeTextFile(folder_ + "/no/such/folder.txt", "x"), FileError::InvalidPath);
    EXPECT_EQ(writeTextFile(folder_, "x"), FileError::InvalidPath);
    EXPECT_EQ(writeTextFile("/dev/full", "x"), FileError::DiskFull);
    EXPECT_EQ(fileErrorMessage(FileError::AccessDenied, "out.txt"),
              "Access to out.txt was denied.");
    EXPECT_EQ(fileErrorMessage(FileError::Unknown, "out.txt"),
              "An unknown error occurred while accessing out.txt.");
}

} // namespace
} // namespace zv
