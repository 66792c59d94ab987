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

TEST_F(TextFileTest, ReadsLineEndsAndTurnsWindows1252IntoUtf8) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"one\r\ntwo\nthree\r\n", "one\ntwo\nthree\n"},
        {"lone\rcarriage\r\r\n", "lone\rcarriage\r\n"},
        {"caf\xE9", "caf\xC3\xA9"},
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

TEST_F(TextFileTest, AFileThatIsNotUtf8IsReadAsWindows1252) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\x80 \x93quoted\x94 na\xEFve \x85\r\n", "\u20AC \u201Cquoted\u201D na\u00EFve \u2026\n"},
        {"\x81\x8D\x8F\x90\x9D \xA0\xFF", "\u0081\u008D\u008F\u0090\u009D \u00A0\u00FF"},
        // One stray byte far into the file decides for the whole file.
        {"d\xC3\xA9j\xC3\xA0\n" + std::string(200000, 'x') + "\xE9",
         "d\u00C3\u00A9j\u00C3\u00A0\n" + std::string(200000, 'x') + "\u00E9"},
        // A sequence cut by the end of the file is no UTF-8 either.
        {"caf\xC3", "caf\u00C3"},
    };
    for (const auto& c : cases) {
        writeBytes(c.bytes);
        EXPECT_EQ(readTextFile(path_), c.text);
    }
}

TEST_F(TextFileTest, Utf8SequencesAcrossTheReadingChunksStayUtf8) {
    for (std::size_t before : {65533, 65534, 65535, 65536}) {
        const std::string text = std::string(before, 'a') + "\U0001F600\u00E9\n";
        writeBytes(text);
        EXPECT_EQ(readTextFile(path_), text) << before;
    }
}

TEST_F(TextFileTest, TheReaderGivesLinesAndTheBytesBehindThem) {
    writeBytes("one\r\n\ntwo words\n" + std::string(70000, 'z'));
    TextFileReader reader(path_);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.size(), 16u + 70000u);
    const struct {
        std::string line;
        bool ended;
        std::uint64_t bytesRead;
    } expected[] = {{"one", true, 5},
                    {"", true, 6},
                    {"two words", true, 16},
                    {std::string(70000, 'z'), false, 70016}};
    std::string line;
    for (const auto& e : expected) {
        ASSERT_TRUE(reader.nextLine(line));
        EXPECT_EQ(line, e.line);
        EXPECT_EQ(reader.lineEnded(), e.ended);
        EXPECT_EQ(reader.bytesRead(), e.bytesRead);
    }
    EXPECT_FALSE(reader.nextLine(line));
    EXPECT_FALSE(reader.failed());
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
