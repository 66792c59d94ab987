// The board and ransom note commands up to their windows: the checks, the page written to its
// file, the messages, and the area left as it was.
#include "engine/board_command.h"
#include "engine/ransom_note_command.h"
#include "render/memory_text_area.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zv {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so the page is compared byte for byte.
std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class PageCommandTest : public ::testing::Test {
  protected:
    PageCommandTest() {
        // mkdtemp fills in the XXXXXX in place with a unique suffix and creates the folder, so
        // each test gets its own folder, which the destructor removes with everything in it.
        std::string pattern = (fs::temp_directory_path() / "zv_pages_XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~PageCommandTest() override { fs::remove_all(folder); }

    fs::path folder;
    MemoryTextArea area;
    test::RecordingDialogs dialogs;
};

TEST_F(PageCommandTest, BoardPageCutsTheTextAtSingleSpaces) {
    // Words are cut only at single spaces, so the double space makes an empty word1 that is left
    // out of the SET_DHTML list, and the line feed stays inside word2.
    const std::string page = boardPageOf("ab  cd\nef gh");
    EXPECT_NE(page.find("SET_DHTML(CURSOR_HAND,'word0','word2','word3');"), std::string::npos);
    // A line feed is part of its word.
    EXPECT_NE(page.find("modifyWord('word2')\">c</A>d\nef</div>"), std::string::npos);
}

TEST_F(PageCommandTest, BoardWritesThePageOfTheAreasWords) {
    area.setPlainText("The quick brown fox jumps over the lazy dog and runs far away into the "
                      "green hills at dawn, singing");
    area.undoCopy() = "earlier";
    const std::string rtfBefore = area.rtf();
    // The guard measures the rich text, not the word count, so the sample is made long enough to
    // pass BOARD_MIN_RTF_LENGTH.
    ASSERT_GE(rtfBefore.size(), BOARD_MIN_RTF_LENGTH);

    const fs::path page = folder / "jumblepage.html";
    ASSERT_TRUE(writeBoardPage(area, dialogs, page.string()));

    const std::string written = fileText(page);
    EXPECT_EQ(written.rfind("<html><head>", 0), 0u);
    // The first character of each word is its link text; the 20 words give ids up to word19, which
    // closes the list.
    EXPECT_NE(written.find("modifyWord('word0')\">T</A>he</div>"), std::string::npos);
    EXPECT_NE(written.find(",'word19');"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty());
    // Writing the page changes neither the area nor its undo copy.
    EXPECT_EQ(area.rtf(), rtfBefore);
    EXPECT_EQ(area.undoCopy(), "earlier");
}

TEST_F(PageCommandTest, BoardNeedsTwoHundredCharactersOfRichText) {
    // A memory area writes a short font and colour table, so a few words fall short.
    area.setPlainText("ab cd");
    ASSERT_LT(area.rtf().size(), BOARD_MIN_RTF_LENGTH);
    const fs::path page = folder / "jumblepage.html";
    EXPECT_FALSE(writeBoardPage(area, dialogs, page.string()));
    EXPECT_EQ(dialogs.messages, (std::vector<test::ShownMessage>{{"Not enough words in text area.",
                                                                  "MINIMUM WORD COUNT NOT MET"}}));
    EXPECT_FALSE(fs::exists(page));
    // The refused board leaves the undo copy as empty as the fresh area had it.
    EXPECT_TRUE(area.undoCopy().empty());
}

TEST_F(PageCommandTest, PagesThatCannotBeWrittenGiveTheFileError) {
    area.setPlainText(std::string(300, 'x'));
    // The jumble subfolder is never created, so both commands fail to open the page and report the
    // same message.
    const std::string missing = (folder / "jumble" / "page.html").string();
    EXPECT_FALSE(writeBoardPage(area, dialogs, missing));
    EXPECT_FALSE(writeRansomNotePage(area, dialogs, missing));
    const test::ShownMessage message{missing + " contains an invalid path.", "Zivureduv"};
    EXPECT_EQ(dialogs.messages, (std::vector<test::ShownMessage>{message, message}));
}

// A link planted where a page goes would have the page replace a file elsewhere.
TEST_F(PageCommandTest, PagesReplaceALinkAtTheirPlaceAndLeaveWhatItNames) {
    area.setPlainText(std::string(300, 'x'));
    const fs::path outside = folder / "outside.txt";
    const fs::path page = folder / "page.html";
    // Each writer in turn meets a fresh link to outside.txt. It must put a regular page in the
    // link's place and leave the linked file's text as it was.
    for (const auto& write : {&writeBoardPage, &writeRansomNotePage}) {
        std::ofstream(outside) << "keep me";
        fs::remove(page);
        fs::create_symlink(outside, page);
        ASSERT_TRUE(write(area, dialogs, page.string()));
        EXPECT_FALSE(fs::is_symlink(page));
        EXPECT_NE(fileText(page).find("<html>"), std::string::npos);
        EXPECT_EQ(fileText(outside), "keep me");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PageCommandTest, RansomNoteWritesTheAreasLinesWithTheirParagraphEnds) {
    area.setPlainText("Hi\nab");
    area.undoCopy() = "earlier";
    const fs::path page = folder / "ransompage.html";
    ASSERT_TRUE(writeRansomNotePage(area, dialogs, page.string()));
    const std::string written = fileText(page);
    // Each letter is lowered and drawn as an image, alternating between folders one and two and
    // starting again at one on each line; a paragraph end adds a space image and a <BR>.
    EXPECT_NE(written.find("<TD><IMG SRC='one/h.jpg'><IMG SRC='two/i.jpg'><IMG SRC='space.jpg'>"
                           "<BR><IMG SRC='one/a.jpg'><IMG SRC='two/b.jpg'><BR></TD>"),
              std::string::npos);
    EXPECT_EQ(area.undoCopy(), "earlier");
}

TEST_F(PageCommandTest, RansomNoteOfAnEmptyAreaIsOneEmptyLine) {
    const fs::path page = folder / "ransompage.html";
    ASSERT_TRUE(writeRansomNotePage(area, dialogs, page.string()));
    // An empty area still gives one line, written as a lone <BR> in the cell.
    EXPECT_NE(fileText(page).find("<TD><BR></TD>"), std::string::npos);
}

} // namespace
} // namespace zv
