// The track window's commands and keys: shred with undo, open, font, clipboard, Tab, Enter,
// Escape and the close box.
#include "track_window_fixture.h"

#include "app/text_area/text_document_mapping.h"
#include "app/tracks/track_control_ids.h"
#include "engine/text_area_operations.h"
#include "render/rtf_writer.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

namespace zv {
namespace {

using TrackCommandsTest = TrackWindowTest;

// typeId and sizeId are the radio buttons clicked before shredding text, and shown is the exact
// text expected in the area afterwards.
struct ShredCase {
    int typeId;
    int sizeId;
    const char* text;
    const char* shown;
};

TEST_F(TrackCommandsTest, ShredCutsEveryWordByTheCheckedFragmentTypeAndSize) {
    // With a three-letter prefix (1011), "shredding the words" keeps "shr", "the" whole and "wor",
    // each followed by one space. With a four-letter suffix (1012) it keeps "ding", "the" and
    // "ords". A five-letter prefix (1013) leaves "cat." whole and cuts "elephants" to "eleph", and
    // empty text stays empty.
    const ShredCase cases[] = {
        {trackids::PREFIX, 1011, "shredding the words", "shr the wor "},
        {trackids::SUFFIX, 1012, "shredding the words", "ding the ords "},
        {trackids::PREFIX, 1013, "cat. elephants", "cat. eleph "},
        {trackids::PREFIX, 1011, "", ""},
    };
    for (const ShredCase& c : cases) {
        // All cases share one test, so the trace labels a failure with its input text.
        SCOPED_TRACE(c.text);
        control<QRadioButton>(c.typeId)->click();
        control<QRadioButton>(c.sizeId)->click();
        setText(c.text);
        window().runCommand(trackids::SHRED);
        EXPECT_EQ(plainTextOf(area()), c.shown);
    }
}

TEST_F(TrackCommandsTest, UndoAfterAShredBringsBackTheTextWithItsFormatting) {
    CharFormat bold;
    bold.face = "Times";
    bold.sizeHalfPoints = 28;
    bold.bold = true;
    // Two runs that differ in face, size, weight and colour are loaded through RTF, so undo has to
    // restore formatting and not only the characters.
    StyledDocument before = StyledDocument::fromPlainText("shredding ", bold);
    CharFormat red;
    red.face = "Courier";
    red.textColour = rgb(255, 0, 0);
    before.append("the words", red);
    area().setRtf(writeRtf(before));

    window().runCommand(trackids::SHRED);
    // This guard stops the undo checks passing trivially if shred had changed nothing.
    ASSERT_NE(styledDocumentOf(*area().document()), before);
    control<QAbstractButton>(trackids::UNDO)->click();
    EXPECT_EQ(styledDocumentOf(*area().document()), before);
    // A second undo, run as a command instead of through the button, still leaves the restored
    // document as it was.
    window().runCommand(trackids::UNDO);
    EXPECT_EQ(styledDocumentOf(*area().document()), before);
}

TEST_F(TrackCommandsTest, UndoBeforeAnyCommandKeepsTheText) {
    setText("typed by hand");
    // With no command run yet, undo must not touch hand-typed text.
    control<QAbstractButton>(trackids::UNDO)->click();
    EXPECT_EQ(text(), "typed by hand");
}

class TrackOpenTest : public TrackCommandsTest {
  protected:
    QString writeLines(int count) {
        const QString path = folder_.filePath("lines.txt");
        std::ofstream file(path.toStdString(), std::ios::binary);
        for (int line = 1; line <= count; ++line) {
            file << (line == 3 ? "" : "line" + std::to_string(line)) << "\r\n";
        }
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(TrackOpenTest, OpenShowsEveryLineEachFollowedByASpace) {
    setText("old text");
    dialogs().openPath = writeLines(1200);
    window().runCommand(trackids::OPEN);

    std::string expected = "line1 line2 ";
    for (int line = 4; line <= 1200; ++line) {
        expected += "line" + std::to_string(line) + " ";
    }
    EXPECT_EQ(plainTextOf(area()), expected);
    EXPECT_EQ(dialogs().openFilter, "Text file (*.txt)");
    EXPECT_TRUE(area().undoCopy().empty()) << "the track's open keeps no undo copy";
}

TEST_F(TrackOpenTest, ACancelledDialogOrAnUnreadableFileLeavesTheTextAsItWas) {
    // The three paths are an empty answer, a bare relative name and a file never written in the
    // temporary folder, and each must leave the text untouched.
    for (const QString& path : {QString(), QString("x"), folder_.filePath("missing.txt")}) {
        setText("old text");
        dialogs().openPath = path;
        window().runCommand(trackids::OPEN);
        EXPECT_EQ(text(), "old text") << path.toStdString();
    }
}

TEST_F(TrackOpenTest, OpenRefusesAFileHoldingANulByteInTheTrackWindow) {
    setText("old text");
    dialogs().openPath = folder_.filePath("sound.txt");
    // The twelve bytes written include NUL bytes, which is what makes the window refuse the file.
    std::ofstream(dialogs().openPath.toStdString(), std::ios::binary)
        << std::string("RIFF\0\0\0\0WAVE", 12);
    window().runCommand(trackids::OPEN);
    EXPECT_EQ(text(), "old text");
    EXPECT_EQ(dialogs().messages,
              (std::vector<FakeDialogs::Message>{{"sound.txt is not a text file.", "Zivureduv"}}));
    // The refusal is reported through the track window's own dialogs, so the owner's message list
    // stays empty.
    EXPECT_TRUE(ownerDialogs_.messages.empty());
}

TEST_F(TrackCommandsTest, FontGivesTheWholeTextTheChosenFontWithoutAnUndoCopy) {
    setText("some words");
    QFont chosen("Times", 14);
    chosen.setBold(true);
    dialogs().font = chosen;
    window().runCommand(trackids::FONT);

    // The font dialog opens at the area's start font, Courier 10, not at the font the fake will
    // answer with.
    EXPECT_EQ(dialogs().fontShown->family(), "Courier");
    EXPECT_EQ(dialogs().fontShown->pointSize(), 10);
    CharFormat expected;
    expected.face = "Times";
    // 14 points are held as 28 half-points.
    expected.sizeHalfPoints = 28;
    expected.bold = true;
    EXPECT_EQ(styledDocumentOf(*area().document()),
              StyledDocument::fromPlainText("some words", expected));
    // Unlike shred, a font change stores no undo copy.
    EXPECT_TRUE(area().undoCopy().empty());
}

TEST_F(TrackCommandsTest, ACancelledFontDialogChangesNothing) {
    setText("some words");
    const StyledDocument before = styledDocumentOf(*area().document());
    window().runCommand(trackids::FONT);
    EXPECT_EQ(styledDocumentOf(*area().document()), before);
}

TEST_F(TrackCommandsTest, CutAndCopyUseTheClipboardWithoutAnUndoCopy) {
    setText("alpha beta");
    area().selectAll();
    window().runCommand(trackids::COPY);
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha beta");
    window().runCommand(trackids::CONTEXT_CUT);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha beta");
    // Cut empties the text while the clipboard keeps the copied words, and neither cut nor copy
    // stores an undo copy.
    EXPECT_TRUE(area().undoCopy().empty());
}

TEST_F(TrackCommandsTest, PasteGoesIntoTheTextAreaWhenItHasTheFocus) {
    setText("text");
    focus(&area());
    area().moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(" pasted");
    control<QAbstractButton>(trackids::PASTE)->click();
    EXPECT_EQ(text(), "text pasted");
    // The paste went only into the focused text area, so the web address box stays empty.
    EXPECT_TRUE(control<QLineEdit>(trackids::WEB_ADDRESS)->text().isEmpty());
}

TEST_F(TrackCommandsTest, PasteElsewhereMakesTheClipboardTheWholeWebAddress) {
    setText("text");
    auto* address = control<QLineEdit>(trackids::WEB_ADDRESS);
    address->setText("old.example");
    focus(address);
    QApplication::clipboard()->setText("example.org/page");
    window().runCommand(trackids::CONTEXT_PASTE);
    // The clipboard replaces the address's old text outright instead of being inserted at its
    // cursor.
    EXPECT_EQ(address->text(), "example.org/page");
    EXPECT_EQ(text(), "text");
}

TEST_F(TrackCommandsTest, TheContextMenuOpensOnlyOverTheFocusedTextArea) {
    auto* address = control<QLineEdit>(trackids::WEB_ADDRESS);
    focus(address);
    // A right-button release over the area while the address box has the focus must not open the
    // menu.
    QTest::mouseRelease(area().viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_FALSE(window().contextMenu().isVisible());
    focus(&area());
    QTest::mouseRelease(area().viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(window().contextMenu().isVisible());
    // The menu is hidden again so it does not stay open past the test.
    window().contextMenu().hide();
}

TEST_F(TrackCommandsTest, TabNeitherInsertsATabNorMovesTheFocus) {
    setText("text");
    focus(&area());
    ASSERT_EQ(QApplication::focusWidget(), &area());
    press(Qt::Key_Tab);
    EXPECT_EQ(text(), "text");
    EXPECT_EQ(QApplication::focusWidget(), &area());
    // 1020 is the snip-size button "1", and Tab there must not move the focus on either.
    focus(control<QWidget>(1020));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(1020));
}

// Enter in the web address box asks for the page (see the web fill's tests).
TEST_F(TrackCommandsTest, EnterDoesNothingOutsideTheWebAddressBox) {
    setText("text");
    for (QWidget* widget :
         {static_cast<QWidget*>(&area()), control<QWidget>(trackids::SNIP_SIZES[0])}) {
        focus(widget);
        press(Qt::Key_Return);
        // Both the main Return key and the keypad Enter key are pressed on each widget.
        press(Qt::Key_Enter);
    }
    EXPECT_EQ(text(), "text");
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(dialogs().events.empty());
}

TEST_F(TrackCommandsTest, EscapeAndTheCloseBoxHideTheWindowAndKeepItsText) {
    setText("kept text");
    // The undo copy is set directly to check that hiding the window does not clear it.
    area().undoCopy() = "kept undo";
    // 1023 is the snip-size button "4", which is checked again after the window is shown once
    // more.
    control<QRadioButton>(1023)->click();
    focus(&area());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window().isVisible());

    window().showTrack();
    EXPECT_TRUE(window().isVisible());
    // The close box must act like Escape, hiding the window while keeping its state.
    window().close();
    EXPECT_FALSE(window().isVisible());

    window().showTrack();
    EXPECT_EQ(text(), "kept text");
    EXPECT_EQ(area().undoCopy(), "kept undo");
    EXPECT_EQ(window().snipSize(), 4);
}

TEST_F(TrackCommandsTest, AMinimisedWindowIsRestored) {
    window().showMinimized();
    window().showTrack();
    EXPECT_FALSE(window().isMinimized());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(TrackCommandsTest, FillCommandsJoinThroughTheCommandTable) {
    EXPECT_TRUE(window().hasCommand(trackids::FILL));
    int runs = 0; // a command set later takes the id over
    // The test's lambda replaces the FILL command, and one button click must reach it exactly
    // once.
    window().setCommand(trackids::FILL, [&runs] { ++runs; });
    control<QAbstractButton>(trackids::FILL)->click();
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace zv
