/*
 * Tests the session file. sessionFileText turns a set of named entries into text, parseSessionFile
 * turns that text back, and writeSessionFile, updateSessionFile and readSessionFile keep it on
 * disk. The text starts with a "zivureduv session 1" line and gives each entry as a name with a
 * byte length followed by its value. Parsing rejects anything that doesn't match, including every
 * cut of a valid file and bytes after the end. On disk, reading tells a missing file from a
 * damaged one. Writing puts a regular file in place of a link or a pipe, and a damaged file can be
 * set aside under DAMAGED_SUFFIX.
 */
#include "home/session_file.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace zv {
namespace {

// Reads the whole file as bytes, giving an empty string for a file that cannot be opened.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Names only, one level deep, in sorted order, so the test can compare them with a set.
std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Values as texts and settings hold them: several lines, RTF, bytes beyond ASCII, a line that
// looks like the end of the file, nothing at all.
const SessionEntries SAMPLE = {
    {"main.text", "{\\rtf1\\ansi first line\\par\nsecond line}"},
    {"track1.text", "two\nlines\nend\n"},
    {"track4.text", ""},
    {"main.1031", "1"},
    {"font.bold", "0"},
    {"track2.text", std::string("caf\xc3\xa9 \0 \xff", 9)},
};

TEST(SessionFile, EveryValueComesBackAsItWasWritten) {
    // The round trip holds for the varied sample and for no entries at all.
    EXPECT_EQ(parseSessionFile(sessionFileText(SAMPLE)), SAMPLE);
    EXPECT_EQ(parseSessionFile(sessionFileText({})), SessionEntries{});
}

TEST(SessionFile, ADamagedTextIsNoSessionFile) {
    const std::string whole = sessionFileText(SAMPLE);
    // A header and an entry line that promises three bytes, the base of the broken cases below.
    const std::string entry = "zivureduv session 1\nname 3\n";
    const struct {
        const char* shown;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another file", "{\\rtf1 some text}"},
        {"binary", std::string("\x7f"
                               "ELF\0\0\x01\x02",
                               8)},
        {"a later format", "zivureduv session 2\nend\n"},
        {"no end", "zivureduv session 1\n"},
        {"length beyond the end", entry + "ab\nend\n"},
        {"value longer than its length", entry + "abcd\nend\n"},
        {"no length", "zivureduv session 1\nname\nabc\nend\n"},
        {"a length that is no number", "zivureduv session 1\nname 3x\nabc\nend\n"},
        {"a negative length", "zivureduv session 1\nname -3\nabc\nend\n"},
        {"a huge length", "zivureduv session 1\nname 99999999999999999999999\nabc\nend\n"},
        {"a name with a slash", "zivureduv session 1\na/b 3\nabc\nend\n"},
        {"no name", "zivureduv session 1\n 3\nabc\nend\n"},
        {"something after the end", whole + "more"},
    };
    // Each damaged text gives nullopt as a whole, never the entries read before the damage.
    for (const auto& c : cases)
        EXPECT_EQ(parseSessionFile(c.text), std::nullopt) << c.shown;
    // Cut anywhere, the file is seen as cut.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_EQ(parseSessionFile(whole.substr(0, length)), std::nullopt) << length;
}

class SessionFileOnDiskTest : public ::testing::Test {
  protected:
    test::ScratchFolder folder_;
    // folder_ is declared first, so it exists when path_ is formed inside it.
    const std::string path_ = folder_.file(RECOVERY_FILE);
};

TEST_F(SessionFileOnDiskTest, ReadsWhatItWroteAndTellsMissingFromDamaged) {
    // Before any write the state is Missing, not Damaged.
    EXPECT_EQ(readSessionFile(path_).state, SessionFileState::Missing);
    ASSERT_EQ(writeSessionFile(path_, SAMPLE), std::nullopt);
    const SessionFileRead read = readSessionFile(path_);
    EXPECT_EQ(read.state, SessionFileState::Read);
    EXPECT_EQ(read.entries, SAMPLE);

    const std::string whole = contentOf(path_);
    // Half a file, four NUL bytes and an empty file all read as Damaged with no entries. An empty
    // file counts as damaged, not missing.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2), std::string("\0\0\0\0", 4), std::string()}) {
        writeBytes(path_, damaged);
        const SessionFileRead again = readSessionFile(path_);
        EXPECT_EQ(again.state, SessionFileState::Damaged);
        EXPECT_TRUE(again.entries.empty());
    }
}

// A link, a pipe or a folder in the file's place is no file of the program's: it is not read
// (a pipe would wait for ever), and writing puts a file in its place without touching what a
// link names.
TEST_F(SessionFileOnDiskTest, WritingReplacesWhateverIsInThePlaceWithoutFollowingIt) {
    const std::string outside = folder_.file("outside.txt");
    const struct {
        const char* shown;
        std::function<void()> make;
    } cases[] = {
        {"a link to a session file",
         [&] {
             writeBytes(outside, sessionFileText({{"font.bold", "1"}}));
             ASSERT_EQ(symlink(outside.c_str(), path_.c_str()), 0);
         }},
        {"a link to nothing", [&] { ASSERT_EQ(symlink("gone.txt", path_.c_str()), 0); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0); }},
    };
    // For each case: clear the place, put the odd thing in it, check that reading calls it
    // Damaged, then update it.
    for (const auto& c : cases) {
        fs::remove(path_);
        fs::remove(outside);
        c.make();
        EXPECT_EQ(readSessionFile(path_).state, SessionFileState::Damaged) << c.shown;
        // Remembers what the link's target held, to show later that writing left it unchanged.
        const std::string before = fs::exists(outside) ? contentOf(outside) : "";
        // Because the old place was not readable, the update keeps none of its entries: even the
        // linked file's font.bold is not carried over.
        ASSERT_EQ(updateSessionFile(path_, {{"main.1031", "1"}}), std::nullopt) << c.shown;
        struct stat entry {};
        // lstat rather than stat, so a link left in place would show as a link instead of its
        // target.
        ASSERT_EQ(lstat(path_.c_str(), &entry), 0);
        EXPECT_TRUE(S_ISREG(entry.st_mode)) << c.shown;
        EXPECT_EQ(readSessionFile(path_).entries, (SessionEntries{{"main.1031", "1"}})) << c.shown;
        EXPECT_EQ(fs::exists(outside) ? contentOf(outside) : "", before) << c.shown;
    }
    // No temporary file stays behind.
    EXPECT_EQ(entriesOf(folder_.path()), (std::set<std::string>{RECOVERY_FILE}));
}

TEST_F(SessionFileOnDiskTest, AnUpdateKeepsTheEntriesItDoesNotChange) {
    ASSERT_EQ(writeSessionFile(path_, {{"font.bold", "1"}, {"main.1031", "0"}}), std::nullopt);
    // The update merges: font.bold is kept, main.1031 is replaced and main.1040 is added.
    ASSERT_EQ(updateSessionFile(path_, {{"main.1031", "1"}, {"main.1040", "3"}}), std::nullopt);
    EXPECT_EQ(readSessionFile(path_).entries,
              (SessionEntries{{"font.bold", "1"}, {"main.1031", "1"}, {"main.1040", "3"}}));
}

TEST_F(SessionFileOnDiskTest, ADamagedFileIsSetAsideWholeInPlaceOfAnOlderOne) {
    // An older set-aside file already exists. The damaged file replaces it whole and the session
    // path is left free, so it reads as Missing.
    writeBytes(path_ + DAMAGED_SUFFIX, "older");
    writeBytes(path_, "zivureduv session 1\nmain.text 40\ncut");
    ASSERT_TRUE(setAsideDamagedFile(path_));
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(contentOf(path_ + DAMAGED_SUFFIX), "zivureduv session 1\nmain.text 40\ncut");
    EXPECT_EQ(readSessionFile(path_).state, SessionFileState::Missing);
}

} // namespace
} // namespace zv
