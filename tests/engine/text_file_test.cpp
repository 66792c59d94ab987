/*
 * Checks text file reading and writing on a POSIX system, each test inside a scratch folder from
 * the fixture so entriesOf can show that nothing extra is left behind. Reading turns CRLF into LF
 * and keeps a file that is valid UTF-8 as it is, otherwise it reads every byte as Windows-1252; a
 * line limit, TextFileReader's per-line byte counts and NUL-byte binary detection are checked as
 * well. Writing must replace a whole file or nothing, keep a replaced file's mode, follow or
 * replace links as LinkAtPath asks, write pipes in place and name the error when it fails.
 * FileSizeLimit makes writes fail on purpose.
 */
#include "engine/text_file.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {
namespace {

std::string contentOf(const std::string& path) {
    // Binary mode, so the bytes compare exactly as written.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::set<std::string> entriesOf(const std::string& folder) {
    // A sorted set of names, so a test can compare the folder's whole listing, temporary files
    // included.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    // EXPECT rather than ASSERT, as gtest's fatal assertions only work in functions returning
    // void.
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type, so 02750
    // survives the comparison.
    return status.st_mode & 07777;
}

// Files of this process grow no larger than `bytes` while the object lives: a write past it
// fails with EFBIG, as a write on a full disk fails half-way. The superuser passes permission
// checks, so this is the way to make a write fail in every test run.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The old limit is saved first for the destructor to restore.
        getrlimit(RLIMIT_FSIZE, &old_);
        // Ignoring SIGXFSZ turns a write past the limit into a failed call instead of a signal
        // that ends the process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old limit keeps its hard limit; only the soft limit is lowered.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

class TextFileTest : public ::testing::Test {
  protected:
    // The stream is a temporary, closed at the end of the statement, so the file is whole before
    // the test reads it; it replaces whatever the file held.
    void writeBytes(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

    test::ScratchFolder scratch_;
    const std::string folder_ = scratch_.path().string();
    const std::string path_ = scratch_.file("text.txt");
};

// Only a CR followed by LF becomes LF: a lone CR stays, so CR CR LF gives CR LF. A lone byte 0xE9
// comes back in UTF-8, while text already in UTF-8 is kept as it is.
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

// The limit counts lines with their line ends: asking for 0 gives nothing, asking for more than
// the file holds gives all of it, and a line of 100000 bytes comes back whole.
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

// The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D come back as the code points of the same value, as the
// second case expects.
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
    // The four-byte character starts at offsets 65533 to 65536, so offset 65536 splits it after
    // three, two and one of its bytes and then not at all.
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
    // size is the byte count of the file: 16 bytes for the first three lines, with CRLF, plus
    // 70000.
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
    // bytesRead counts the line ends too: "one" with CRLF is 5 bytes, the empty line adds 1 and
    // "two words" with LF 10, giving 5, 6 and 16; the last line has no end, so lineEnded is false.
    for (const auto& e : expected) {
        ASSERT_TRUE(reader.nextLine(line));
        EXPECT_EQ(line, e.line);
        EXPECT_EQ(reader.lineEnded(), e.ended);
        EXPECT_EQ(reader.bytesRead(), e.bytesRead);
    }
    // After the last line nextLine gives false and failed stays false, so reaching the end is not
    // an error.
    EXPECT_FALSE(reader.nextLine(line));
    EXPECT_FALSE(reader.failed());
}

TEST_F(TextFileTest, AFileHoldingANulByteIsBinary) {
    const struct {
        std::string bytes;
        bool binary;
    } cases[] = {
        {"plain words\n", false},
        {"caf\xE9 \x80\x81", false}, // Windows-1252 is still text
        {"", false},
        {std::string("ab\0cd", 5), true},
        {std::string(70000, 'z') + '\0', true}, // past the first chunk
        {std::string("\xFF\xFE"
                     "a\0b\0",
                     6),
         true}, // UTF-16
    };
    // A NUL byte anywhere makes a file binary; Windows-1252 bytes, an empty file and a missing
    // file do not.
    for (const auto& c : cases) {
        writeBytes(c.bytes);
        EXPECT_EQ(isBinaryFile(path_), c.binary) << c.bytes.substr(0, 12);
    }
    EXPECT_FALSE(isBinaryFile(folder_ + "/missing.txt"));
    EXPECT_EQ(notTextFileMessage("song.mp3"), "song.mp3 is not a text file.");
}

TEST_F(TextFileTest, MissingFileGivesNothing) {
    EXPECT_EQ(readTextFile(folder_ + "/missing.txt"), std::nullopt);
}

TEST_F(TextFileTest, FoldersDevicesAndPipesGiveNothing) {
    const std::string pipe = folder_ + "/pipe.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A line limit is passed too, and still none of the three gives a text.
    for (const std::string& path : {folder_, std::string("/dev/zero"), pipe})
        EXPECT_EQ(readTextFile(path, 75), std::nullopt) << path;
    std::remove(pipe.c_str());
}

TEST_F(TextFileTest, WritesTheTextAsItIs) {
    ASSERT_EQ(writeTextFile(path_, "a\nb\n"), std::nullopt);
    std::ifstream file(path_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "a\nb\n");
}

TEST_F(TextFileTest, SavingReplacesTheWholeFileAndLeavesNothingElseBehind) {
    writeBytes("an old text, longer than the new one\n");
    // The new text is shorter, so any old bytes left at the end would show in the content.
    ASSERT_EQ(writeTextFile(path_, "new\n"), std::nullopt);
    EXPECT_EQ(contentOf(path_), "new\n");
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"text.txt"});
}

TEST_F(TextFileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const struct {
        const char* old; // nothing: no file yet
        const char* shown;
    } cases[] = {{"the old text\n", "an old file"}, {nullptr, "no file"}};
    for (const auto& c : cases) {
        // Each case starts without the file; the first then writes the old text back.
        std::remove(path_.c_str());
        if (c.old)
            writeBytes(c.old);
        std::optional<FileError> error;
        {
            // 4096 bytes is far below the 100000 written; the block ends the limit before the
            // checks read the folder.
            const FileSizeLimit limit(4096);
            error = writeTextFile(path_, std::string(100000, 'x'));
        }
        EXPECT_EQ(error, FileError::DiskFull) << c.shown;
        if (c.old) {
            EXPECT_EQ(contentOf(path_), c.old);
            EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"text.txt"});
        } else {
            EXPECT_EQ(entriesOf(folder_), std::set<std::string>{}) << "no temporary file left";
        }
    }
}

TEST_F(TextFileTest, AReplacedFileKeepsItsModeAndANewOneTakesTheUmask) {
    // 02750 holds the setgid bit, which a replaced file keeps too.
    for (const mode_t mode : {0600, 0640, 0664, 0755, 02750}) {
        writeBytes("old");
        ASSERT_EQ(chmod(path_.c_str(), mode), 0);
        ASSERT_EQ(writeTextFile(path_, "new"), std::nullopt);
        EXPECT_EQ(modeOf(path_), mode) << std::oct << mode;
    }
    for (const mode_t mask : {022, 077, 002}) {
        std::remove(path_.c_str());
        // umask is restored right after the write, before any assertion can end the test.
        const mode_t oldMask = umask(mask);
        const auto error = writeTextFile(path_, "new");
        umask(oldMask);
        ASSERT_EQ(error, std::nullopt);
        // A new file gets 0666 less the mask: 022 gives 0644, 077 gives 0600.
        EXPECT_EQ(modeOf(path_), 0666 & ~mask) << std::oct << mask;
    }
}

TEST_F(TextFileTest, SavingThroughALinkReplacesTheFileItNames) {
    const std::string texts = folder_ + "/texts";
    ASSERT_EQ(mkdir(texts.c_str(), 0700), 0);
    std::ofstream(texts + "/real.txt") << "old";
    ASSERT_EQ(chmod((texts + "/real.txt").c_str(), 0640), 0);
    ASSERT_EQ(symlink("texts/real.txt", path_.c_str()), 0);
    // Without a LinkAtPath argument the write goes through the link: the link stays, and the file
    // it names gets the text and keeps its mode 0640.
    ASSERT_EQ(writeTextFile(path_, "new"), std::nullopt);
    struct stat link {};
    ASSERT_EQ(lstat(path_.c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(std::filesystem::read_symlink(path_), "texts/real.txt");
    EXPECT_EQ(contentOf(texts + "/real.txt"), "new");
    EXPECT_EQ(modeOf(texts + "/real.txt"), 0640u);
    EXPECT_EQ(entriesOf(folder_), (std::set<std::string>{"text.txt", "texts"}));
    EXPECT_EQ(entriesOf(texts), std::set<std::string>{"real.txt"});
}

// The program's own files: a link, a pipe or a dangling link at the path is replaced by the
// new file, and what a link names is left alone.
TEST_F(TextFileTest, AnOwnFileReplacesALinkInsteadOfFollowingIt) {
    const std::string outside = folder_ + "/outside.txt";
    const std::string pipe = folder_ + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        const char* shown;
        std::function<void()> make;
    } cases[] = {
        {"a link to a file", [&] { ASSERT_EQ(symlink(outside.c_str(), path_.c_str()), 0); }},
        {"a link to nothing", [&] { ASSERT_EQ(symlink("gone.txt", path_.c_str()), 0); }},
        {"a link to a pipe", [&] { ASSERT_EQ(symlink(pipe.c_str(), path_.c_str()), 0); }},
        {"a link to a folder", [&] { ASSERT_EQ(symlink(folder_.c_str(), path_.c_str()), 0); }},
    };
    for (const auto& c : cases) {
        // outside is written again each round, so a write that followed the link would show.
        std::ofstream(outside) << "outside";
        std::remove(path_.c_str());
        c.make();
        // With LinkAtPath::Replaced the link itself gives way to a regular file holding the page.
        ASSERT_EQ(writeTextFile(path_, "page", LinkAtPath::Replaced), std::nullopt) << c.shown;
        struct stat entry {};
        ASSERT_EQ(lstat(path_.c_str(), &entry), 0);
        EXPECT_TRUE(S_ISREG(entry.st_mode)) << c.shown;
        EXPECT_EQ(contentOf(path_), "page") << c.shown;
        EXPECT_EQ(contentOf(outside), "outside") << c.shown;
        // The pipe is still there and no temporary file is left.
        EXPECT_EQ(entriesOf(folder_), (std::set<std::string>{"outside.txt", "pipe", "text.txt"}))
            << c.shown;
    }
}

// A page goes into a folder of the home folder; when that folder is a link, the page would land
// wherever it leads, so the write is refused. The home folder itself may be a link, which the
// program's files directly in it follow as the person set it up.
TEST_F(TextFileTest, AnOwnFolderThatIsALinkIsRefused) {
    const std::string elsewhere = folder_ + "/elsewhere";
    ASSERT_TRUE(std::filesystem::create_directory(elsewhere));
    ASSERT_EQ(symlink(elsewhere.c_str(), (folder_ + "/jumble").c_str()), 0);
    ASSERT_TRUE(std::filesystem::create_directory(folder_ + "/ransomnote"));
    const struct {
        std::string path;
        LinkAtPath link;
        std::optional<FileError> result;
    } cases[] = {
        {folder_ + "/jumble/jumblepage.html", LinkAtPath::ReplacedInOwnFolder,
         FileError::AccessDenied},
        {folder_ + "/ransomnote/ransompage.html", LinkAtPath::ReplacedInOwnFolder, std::nullopt},
        {folder_ + "/jumble/settings.txt", LinkAtPath::Replaced, std::nullopt},
    };
    // ReplacedInOwnFolder refuses a path whose folder is a link, with AccessDenied; Replaced
    // writes through it, so settings.txt lands in elsewhere.
    for (const auto& c : cases)
        EXPECT_EQ(writeTextFile(c.path, "page", c.link), c.result) << c.path;
    EXPECT_EQ(entriesOf(elsewhere), (std::set<std::string>{"settings.txt"}));
    EXPECT_EQ(contentOf(folder_ + "/ransomnote/ransompage.html"), "page");
}

TEST_F(TextFileTest, APipeIsWrittenInPlace) {
    const std::string pipe = folder_ + "/pipe.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A reader waits on the pipe, so opening it for writing does not block.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(writeTextFile(pipe, "through"), std::nullopt);
    char bytes[16] = {};
    EXPECT_EQ(read(reader, bytes, sizeof bytes), 7);
    EXPECT_EQ(std::string(bytes), "through");
    close(reader);
    struct stat status {};
    ASSERT_EQ(lstat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    // The pipe is still a pipe, and nothing was made beside it.
    EXPECT_EQ(entriesOf(folder_), std::set<std::string>{"pipe.txt"});
}

TEST_F(TextFileTest, ReportsWhyAFileCannotBeWritten) {
    // A missing folder and a folder as the path both give InvalidPath; /dev/full fails every
    // write, which gives DiskFull.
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
