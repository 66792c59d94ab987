// The shell's own commands through the window: files, font, print, clipboard, undo, help and
// the track switches, with every dialog answered in code.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "engine/text_area_operations.h"
#include "render/rtf_writer.h"
#include "support/pdf_contents.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>

#include <fstream>
#include <iterator>

namespace zv {
namespace {

std::string readFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const QString& path, const std::string& content) {
    // Binary mode writes "\r\n" byte for byte, with no newline translation.
    std::ofstream(path.toStdString(), std::ios::binary) << content;
}

using CommandTest = MainWindowTest;

// ---- font ----

TEST_F(CommandTest, FontWritesTheDefaultsFileAndSetsTheWholeText) {
    setText("some words");
    dialogs().font = QFont("Times New Roman", 14);
    form().runCommand(ids::FONT);

    // The size is stored in twentieths of a point: 14 points × 20 = 280, after the family and a
    // bar.
    EXPECT_EQ(readFile(home_.path() + "/fdefaults.txt"), "Times New Roman|280");
    ASSERT_TRUE(dialogs().fontShown);
    // The dialog is offered the area's current font, Courier at 12 points, before the choice.
    EXPECT_EQ(dialogs().fontShown->family(), "Courier");
    EXPECT_EQ(dialogs().fontShown->pointSizeF(), 12);
    QTextCursor cursor(area().document());
    cursor.movePosition(QTextCursor::End);
    // The last character's format stands for the whole text, since the command sets it throughout.
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 14);
    EXPECT_TRUE(area().hasFocus());

    // The undo copy holds the looks as well as the text, so the font goes back too.
    form().runCommand(ids::UNDO);
    cursor.movePosition(QTextCursor::End);
    EXPECT_EQ(text(), "some words");
    EXPECT_NE(cursor.charFormat().fontFamilies().toStringList(), QStringList{"Times New Roman"});
}

TEST_F(CommandTest, FontTogglesOnlyTheStylesThatChanged) {
    setText("bold words");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    area().selectAll();
    area().mergeCurrentCharFormat(bold);
    QFont chosen("Courier", 12);
    // The text starts bold. The chosen font drops bold and adds italic, and underline, unchanged,
    // must stay off.
    chosen.setBold(false);
    chosen.setItalic(true);
    dialogs().font = chosen;
    form().runCommand(ids::FONT);
    QTextCursor cursor(area().document());
    cursor.movePosition(QTextCursor::End);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    EXPECT_FALSE(cursor.charFormat().fontUnderline());
}

TEST_F(CommandTest, CancelledFontChangesNothingButTheUndoCopy) {
    setText("before");
    // No font is set on the fake dialogs, so the dialog counts as cancelled.
    form().runCommand(ids::FONT);
    EXPECT_FALSE(QFile::exists(home_.path() + "/fdefaults.txt"));
    // Undo still brings back "before", so the undo copy was stored before the dialog.
    setText("typed afterwards");
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "before");
}

TEST_F(CommandTest, AFontDefaultsFileThatCannotBeWrittenIsReportedAndTheFontStays) {
    setText("words");
    QDir(home_.path()).removeRecursively(); // the home folder is gone
    dialogs().font = QFont("Times New Roman", 14);
    form().runCommand(ids::FONT);
    const std::string path = home_.path().toStdString() + "/fdefaults.txt";
    ASSERT_EQ(dialogs().messages.size(), 1u);
    // The message gives the full path of the defaults file. The area's font stays Courier, so the
    // font is only applied once the file is written.
    EXPECT_EQ(dialogs().messages[0].text, path + " contains an invalid path.");
    QTextCursor cursor(area().document());
    cursor.movePosition(QTextCursor::End);
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), QStringList{"Courier"});
}

// ---- print ----

int pagesIn(const std::string& pdf) {
    // Counts page objects, leaving out the "/Type /Pages" tree node that matches the same prefix.
    // For example, one "/Type /Pages" and two "/Type /Page" give 2.
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

TEST_F(CommandTest, PrintCancelledInThePrintDialogPrintsNothingAndSaysNothing) {
    setText("words");
    form().runCommand(ids::PRINT);
    // No printer output is set, so the print dialog is cancelled, yet the job name was already
    // recorded.
    EXPECT_EQ(dialogs().printJobs, std::vector<QString>{"testout"});
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(text(), "words");
}

TEST_F(CommandTest, PrintGoesPageByPage) {
    QString longText;
    // 200 lines are enough to need more than one page.
    for (int line = 0; line < 200; ++line)
        longText += QString("line %1 of the text\n").arg(line);
    setText(longText);
    dialogs().printerOutput = home_.path() + "/printed.pdf";
    form().runCommand(ids::PRINT);
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_GT(pagesIn(readFile(dialogs().printerOutput)), 1);
    // Comparing with white space simplified allows for line breaks that differ in the PDF's text.
    EXPECT_EQ(test::pdfText(dialogs().printerOutput).simplified(), longText.simplified());
    EXPECT_EQ(text(), longText);
}

TEST_F(CommandTest, PrintingAnEmptyTextPrintsOneEmptyPageAndSaysNothingWasPrinted) {
    dialogs().printerOutput = home_.path() + "/printed.pdf";
    form().runCommand(ids::PRINT);
    EXPECT_EQ(pagesIn(readFile(dialogs().printerOutput)), 1);
    // An empty text still gives one blank page, followed by the printer warning.
    EXPECT_EQ(dialogs().messages,
              (std::vector<FakeDialogs::Message>{
                  {"Nothing was printed. Is your printer on?", "Zivureduv print error"}}));
}

// ---- open ----

TEST_F(CommandTest, OpenShowsTheWordsOfTheWholeFileSkippingShortOnes) {
    std::string file;
    // Lines ending in 3 hold the one-letter word "x" and lines ending in 7 are empty CRLF lines,
    // so w3, w7, w13 and so on are missing. 2000 lines show that the whole file is read.
    for (int line = 0; line < 2000; ++line)
        file += line % 10 == 3   ? "x\n"
                : line % 10 == 7 ? "\r\n"
                                 : "w" + std::to_string(line) + "\r\n";
    dialogs().openPath = home_.path() + "/input.txt";
    writeFile(dialogs().openPath, file);
    setText("old text");
    form().runCommand(ids::OPEN);

    EXPECT_EQ(dialogs().openFilter, "Text file (*.txt)");
    const QString shown = text();
    EXPECT_TRUE(shown.startsWith("w0 w1 w2 w4 w5 w6 w8 w9 w10 ")) << shown.toStdString();
    // Each word is followed by one space, so the shown text ends with a space, and w1997 is
    // missing.
    EXPECT_TRUE(shown.endsWith(" w1996 w1998 w1999 ")) << shown.right(40).toStdString();
    EXPECT_FALSE(shown.contains("x"));
    EXPECT_FALSE(shown.contains("\r"));
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "old text");
}

TEST_F(CommandTest, OpenReadsAFileThatIsNotUtf8AsWindows1252) {
    dialogs().openPath = home_.path() + "/binary.txt";
    // FF FE is not UTF-8, so the whole file is read as Windows-1252: 0x80 must appear as U+20AC
    // and 0x81, which the code page leaves unassigned, as U+0081.
    writeFile(dialogs().openPath, std::string("ab\xff\xfe"
                                              "cd\x01"
                                              "ef\n\x80\x81 words"));
    form().runCommand(ids::OPEN);
    EXPECT_TRUE(text().contains(QString::fromUtf8("ab\u00FF\u00FEcd")));
    EXPECT_TRUE(text().contains(QString::fromUtf8("\u20AC\u0081 words")));
}

TEST_F(CommandTest, OpenOfARichTextFileShowsItsTextWithItsLooks) {
    setText("saved words in italic");
    area().selectAll();
    QTextCharFormat italic;
    italic.setFontItalic(true);
    area().mergeCurrentCharFormat(italic);
    dialogs().fileType = FileType::RichText;
    dialogs().savePath = home_.path() + "/saved.txt"; // any name: the content tells
    // Saved as rich text under a .txt name; open must still recognise it by its content.
    form().runCommand(ids::SAVE);
    setText("other text");
    dialogs().openPath = dialogs().savePath;
    form().runCommand(ids::OPEN);
    EXPECT_EQ(text(), "saved words in italic");
    QTextCursor cursor(area().document());
    cursor.movePosition(QTextCursor::End);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "other text");
}

TEST_F(CommandTest, OpenRefusesAFileHoldingANulByteAndKeepsTheText) {
    dialogs().openPath = home_.path() + "/picture.txt";
    // The explicit length keeps the NUL bytes, which would otherwise end the string at the first
    // one.
    writeFile(dialogs().openPath, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR words", 20));
    setText("kept");
    form().runCommand(ids::OPEN);
    EXPECT_EQ(text(), "kept");
    // The message names only the file, without its folder.
    EXPECT_EQ(dialogs().messages, (std::vector<FakeDialogs::Message>{
                                      {"picture.txt is not a text file.", "Zivureduv"}}));
}

TEST_F(CommandTest, OpenThatIsCancelledOrCannotReadTheFileLeavesTheText) {
    // A cancelled dialog (empty path), a folder and a missing file must each leave the text as it
    // was.
    for (const QString& path : {QString(), QString("/"), home_.path() + "/missing.txt"}) {
        SCOPED_TRACE(path.toStdString());
        setText("kept");
        dialogs().openPath = path;
        form().runCommand(ids::OPEN);
        EXPECT_EQ(text(), "kept");
        setText("typed");
        form().runCommand(ids::UNDO);
        EXPECT_EQ(text(), "kept"); // the undo copy is stored before the dialog
    }
}

TEST_F(CommandTest, OpenOfAFileTheAreaCannotShowLeavesTheTextAndSaysWhy) {
    dialogs().openPath = home_.path() + "/tag.txt";
    // A closing tag with no opening tag cannot be shown, so the open is refused and the reason is
    // given.
    writeFile(dialogs().openPath, "Words that close a tag </span> never opened\n");
    setText("kept");
    form().runCommand(ids::OPEN);
    EXPECT_EQ(text(), "kept");
    EXPECT_EQ(dialogs().messages,
              (std::vector<FakeDialogs::Message>{
                  {"The result could not be shown: the text holds a closing tag without its "
                   "opening tag.",
                   "Zivureduv"}}));
}

// ---- save ----

TEST_F(CommandTest, SaveAsPlainTextWritesLineFeeds) {
    setText("one line\nanother");
    dialogs().fileType = FileType::PlainText;
    dialogs().savePath = home_.path() + "/out.txt";
    form().runCommand(ids::SAVE);
    // The proposed name and filter follow the chosen type, here .txt.
    EXPECT_EQ(dialogs().proposedName, "cutoutput.txt");
    EXPECT_EQ(dialogs().saveFilter, "plain text (*.txt)");
    const std::string saved = readFile(dialogs().savePath);
    EXPECT_EQ(saved.substr(0, 17), "one line\nanother");
    // Plain text is saved with line feeds only; no carriage return is written.
    EXPECT_EQ(saved.find('\r'), std::string::npos);
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(CommandTest, SaveAsRichTextWritesTheAreasRtf) {
    setText("rich words");
    dialogs().fileType = FileType::RichText;
    dialogs().savePath = home_.path() + "/out.rtf";
    form().runCommand(ids::SAVE);
    EXPECT_EQ(dialogs().proposedName, "cutoutput.rtf");
    EXPECT_EQ(dialogs().saveFilter, "rich text (*.rtf)");
    // The file holds exactly the area's RTF.
    EXPECT_EQ(readFile(dialogs().savePath), area().rtf());
}

TEST_F(CommandTest, SaveLeavesTheUndoCopyAlone) {
    setText("first");
    form().runCommand(ids::CUT); // stores "first" as the undo copy
    setText("second");
    dialogs().fileType = FileType::PlainText;
    dialogs().savePath = home_.path() + "/out.txt";
    form().runCommand(ids::SAVE);
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "first");
}

TEST_F(CommandTest, CancelledSaveWritesNothing) {
    setText("words");
    dialogs().savePath = home_.path() + "/out.txt";
    form().runCommand(ids::SAVE); // file type cancelled
    // No name was proposed, so the name dialog never opened once the type was cancelled.
    EXPECT_TRUE(dialogs().proposedName.isEmpty());
    dialogs().fileType = FileType::PlainText;
    dialogs().savePath.clear();
    form().runCommand(ids::SAVE); // file name cancelled
    EXPECT_FALSE(QFile::exists(home_.path() + "/out.txt"));
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(CommandTest, AFileThatCannotBeSavedIsReported) {
    setText("words");
    dialogs().fileType = FileType::PlainText;
    // The folder does not exist, so writing fails and the full path is reported.
    dialogs().savePath = home_.path() + "/no/such/folder/out.txt";
    form().runCommand(ids::SAVE);
    ASSERT_EQ(dialogs().messages.size(), 1u);
    EXPECT_EQ(dialogs().messages[0].text,
              dialogs().savePath.toStdString() + " contains an invalid path.");
}

// ---- clipboard, new, undo ----

TEST_F(CommandTest, NewPutsTheOldTextOnTheClipboardAndUndoBringsItBack) {
    setText("old words");
    dialogs().discardChoice = DiscardChoice::Discard;
    form().runCommand(ids::FILE_NEW);
    EXPECT_TRUE(text().isEmpty());
    // The discarded text goes to the clipboard, so it is not lost.
    EXPECT_EQ(QApplication::clipboard()->text(), "old words");
    EXPECT_TRUE(area().hasFocus());
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "old words");
    // Undo keeps one level only: the second undo restores the same copy and does not swap back to
    // the empty text.
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "old words");
}

// Each edit command that stores the undo copy, run on a text with looks, bold and colours,
// a control character and a stretch without white space among them: undo brings back that very
// text, looks included, and the command run again gives what it gave the first time.
TEST_F(CommandTest, UndoAfterEachEditCommandBringsBackTheTextWithItsLooks) {
    CharFormat bold;
    bold.face = "Courier";
    bold.sizeHalfPoints = 28;
    bold.bold = true;
    CharFormat red = bold;
    red.bold = false;
    red.textColour = rgb(255, 0, 0);
    StyledDocument styled;
    styled.append("bold words\x01 ", bold);
    // 1500 x's make a long stretch with no white space, next to a tab, and "\x01" above is the
    // control character.
    styled.append(std::string(1500, 'x') + " red\tend", red);
    styled.startParagraph();
    styled.append("second paragraph", bold);
    writeFile(home_.path() + "/open.txt", "words opened from a file");
    dialogs().openPath = home_.path() + "/open.txt";
    dialogs().font = QFont("Times New Roman", 14);
    dialogs().discardChoice = DiscardChoice::Discard;
    // Each command runs on a text with every character selected.
    for (const int command : {ids::FONT, ids::CUT, ids::PASTE, ids::FILE_NEW, ids::OPEN}) {
        area().setRtf(writeRtf(styled));
        const std::string before = area().rtf();
        std::string after;
        for (int run = 0; run < 2; ++run) {
            // The clipboard is reset before each run, so PASTE and the other commands start from
            // the same state both times.
            QApplication::clipboard()->setText("pasted words");
            focusTextArea();
            area().selectAll();
            form().runCommand(command);
            if (run == 0)
                after = area().rtf();
            // The second run must give the same RTF as the first, so undo left nothing behind that
            // changes the command.
            EXPECT_EQ(area().rtf(), after) << command;
            form().runCommand(ids::UNDO);
            // Undo must restore the RTF byte for byte, looks included.
            EXPECT_EQ(area().rtf(), before) << command;
        }
    }
}

TEST_F(CommandTest, UndoBeforeAnyCommandKeepsTheTypedText) {
    focusTextArea();
    QTest::keyClicks(&area(), "typed by hand");
    // Ctrl+Z runs the window's undo, and there is no undo copy yet, so the typed text stays.
    QTest::keyClick(&area(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "typed by hand");
}

TEST_F(CommandTest, CutAndCopyTakeTheSelection) {
    setText("alpha beta");
    QTextCursor cursor(area().document());
    // NextWord with KeepAnchor selects "alpha " along with its space.
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    area().setTextCursor(cursor);
    form().runCommand(ids::COPY);
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha ");
    EXPECT_EQ(text(), "alpha beta");
    form().runCommand(ids::CUT);
    EXPECT_EQ(text(), "beta");
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "alpha beta");
}

TEST_F(CommandTest, PasteGoesIntoTheTextAreaWhenItHasTheFocus) {
    setText("start");
    focusTextArea();
    area().moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(" pasted");
    // The text area had the focus last, so the button pastes at the area's cursor.
    QTest::mouseClick(control<QAbstractButton>(ids::PASTE), Qt::LeftButton);
    EXPECT_EQ(text(), "start pasted");
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "start");
}

TEST_F(CommandTest, PasteElsewhereFillsTheWebAddressBox) {
    setText("untouched");
    auto* address = control<QLineEdit>(ids::WEB_ADDRESS);
    address->setText("old address");
    address->setFocus();
    QApplication::clipboard()->setText("example.org/page");
    form().runCommand(ids::CONTEXT_PASTE);
    EXPECT_EQ(address->text(), "example.org/page");
    EXPECT_EQ(text(), "untouched");
    // Pasting into the address box stores no undo copy.
    EXPECT_TRUE(area().undoCopy().empty());
}

TEST_F(CommandTest, TheContextMenuItemsRunTheEditCommands) {
    setText("menu words");
    area().selectAll();
    // The Cut item is found by its caption.
    for (QAction* item : form().contextMenu().actions())
        if (item->text() == "Cut")
            item->trigger();
    EXPECT_TRUE(text().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), "menu words");
}

TEST_F(CommandTest, ReleasingTheRightButtonInTheFocusedTextAreaOpensTheContextMenu) {
    focusTextArea();
    // Releasing the right button, not pressing it, opens the menu. It is hidden afterwards so that
    // it does not stay open.
    QTest::mouseRelease(area().viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(form().contextMenu().isVisible());
    form().contextMenu().hide();
}

// ---- keys ----

TEST_F(CommandTest, KeysInTheTextAreaRunTheWindowsCommands) {
    setText("typed text");
    dialogs().discardChoice = DiscardChoice::Discard;
    focusTextArea();
    // Ctrl+N makes a new text, and Ctrl+Z undoes it.
    QTest::keyClick(&area(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(text().isEmpty());
    QTest::keyClick(&area(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "typed text");

    area().selectAll();
    // Shift+Delete cuts and Alt+Backspace undoes, the older editing keys.
    QTest::keyClick(&area(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(text().isEmpty());
    QTest::keyClick(&area(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(text(), "typed text");

    area().selectAll();
    QApplication::clipboard()->clear();
    // Ctrl+Insert copies and Shift+Insert pastes at the end, which doubles the text.
    QTest::keyClick(&area(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "typed text");
    area().moveCursor(QTextCursor::End);
    QTest::keyClick(&area(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(text(), "typed texttyped text");

    QTest::keyClick(&area(), Qt::Key_O, Qt::ControlModifier);
    // Ctrl+O opens the open dialog, which records its filter; no path is set, so nothing is
    // opened.
    EXPECT_EQ(dialogs().openFilter, "Text file (*.txt)");
    QTest::keyClick(&area(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs().proposedName.isEmpty()); // the file type dialog was cancelled
}

TEST_F(CommandTest, CtrlVInTheWebAddressBoxReplacesItsWholeContent) {
    auto* address = control<QLineEdit>(ids::WEB_ADDRESS);
    address->setText("old");
    address->setFocus();
    QApplication::clipboard()->setText("new.example/page");
    // Ctrl+V replaces the whole box rather than inserting at the cursor.
    QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(address->text(), "new.example/page");
}

// ---- help ----

TEST_F(CommandTest, HelpOpensTheUserGuideAndTheWebSite) {
    QDir().mkpath(home_.path() + "/userguide");
    // The guide is looked up under the home folder and opened as a local file URL, while the web
    // site opens over http.
    writeFile(home_.path() + "/userguide/userguide.html", "<html></html>");
    form().runCommand(ids::USER_GUIDE);
    form().runCommand(ids::WEB_SITE);
    ASSERT_EQ(dialogs().openedUrls.size(), 2u);
    EXPECT_EQ(dialogs().openedUrls[0],
              QUrl::fromLocalFile(home_.path() + "/userguide/userguide.html"));
    EXPECT_EQ(dialogs().openedUrls[1].scheme(), "http");
}

TEST_F(CommandTest, ExitClosesTheWindowOnceTheTextMayGo) {
    setText("unsaved words");
    dialogs().discardChoice = DiscardChoice::Discard;
    for (QAction* menu : frame_->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->data().toInt() == 57665)
                item->trigger();
    EXPECT_FALSE(frame_->isVisible());
    // Discard was chosen, so the window closes and shows no message.
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(CommandTest, ACommandJoiningTheFormRunsFromItsButtonWithTheWaitMessage) {
    std::vector<std::string> seen;
    // The command takes a snapshot of the dialog events at the moment it runs. Only "wait shown"
    // is there, so the wait message appears before the command and the command must hide it
    // itself.
    form().setCommand(ids::MORPH, [&] {
        seen = dialogs().events;
        dialogs().hideWaitMessage();
    });
    QTest::mouseClick(control<QAbstractButton>(ids::MORPH), Qt::LeftButton);
    EXPECT_EQ(seen, std::vector<std::string>{"wait shown"});
}

// ---- mix settings ----

TEST_F(CommandTest, SequentialMixAndFilterRepeatsExcludeEachOther) {
    auto* filter = control<QAbstractButton>(ids::FILTER_REPEATS);
    auto* sequential = control<QAbstractButton>(ids::SEQUENTIAL_MIX);
    filter->click();
    EXPECT_TRUE(filter->isChecked());
    // Switching on the sequential mix switches off the repeat filter, and the same holds the other
    // way round.
    sequential->click();
    EXPECT_TRUE(sequential->isChecked());
    EXPECT_FALSE(filter->isChecked());
    filter->click();
    EXPECT_TRUE(filter->isChecked());
    EXPECT_FALSE(sequential->isChecked());
}

} // namespace
} // namespace zv
