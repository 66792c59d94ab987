// Nothing is thrown away unasked and nothing fails silently: New, Exit and the close box ask
// before unsaved text goes, offering to save it; Help says when the system cannot open a page;
// saved rich text reads back, also in readers that ignore Unicode.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/shell/discard_question.h"
#include "app/tracks/track_control_ids.h"
#include "app/tracks/track_window.h"
#include "engine/text_area_operations.h"
#include "render/rtf_reader.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>

#include <fstream>
#include <iterator>

namespace zv {
namespace {

// Reads the whole file as raw bytes; if the file cannot be opened the stream reads nothing and the
// result is an empty string, which then fails the comparison that uses it.
std::string readFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Drives the main window the way a user would, through the keyboard, the fake dialogs and the real
// menu bar. Every test therefore goes through the same command paths that decide whether text is
// unsaved.
class UnsavedTextTest : public MainWindowTest {
  protected:
    // Focuses the area before sending key clicks so that each keystroke reaches it as real typing
    // does.
    void typeText(const char* typed) {
        focusTextArea();
        QTest::keyClicks(&area(), typed);
    }
    // Sets the file type and the path in the fake dialogs, then runs Save, which takes both from
    // there. A name that contains folders that do not exist gives a path that cannot be written.
    void saveAs(FileType type, const QString& name) {
        dialogs().fileType = type;
        dialogs().savePath = home_.path() + "/" + name;
        form().runCommand(ids::SAVE);
    }
    // Exit from the File menu.
    void exitFromTheMenu() {
        // Triggers every menu item whose data is the exit command id, so Exit goes through the
        // menu action a user would click, not through runCommand.
        for (QAction* menu : frame_->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->data().toInt() == ids::APP_EXIT)
                    item->trigger();
    }
};

TEST_F(UnsavedTextTest, NewAsksOnceBeforeUnsavedTextGoes) {
    // Each row gives the answer to the discard question, whether the save dialog hands back a
    // path, and the outcome: whether the area ends empty and whether kept.txt is written. For
    // example, "save first, save cancelled" chooses Save but leaves the save path empty, so
    // nothing is written and New must leave the text in place.
    const struct {
        const char* name;
        DiscardChoice choice;
        bool fileChosen;
        bool emptied;
        bool saved;
    } cases[] = {
        {"discard", DiscardChoice::Discard, false, true, false},
        {"keep", DiscardChoice::Keep, false, false, false},
        {"save first", DiscardChoice::Save, true, true, true},
        {"save first, save cancelled", DiscardChoice::Save, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file left by an earlier row, so the existence check below reflects only this
        // row's save.
        QFile::remove(home_.path() + "/kept.txt");
        setText("");
        typeText("words typed by hand");
        // Questions left over from the previous row are cleared, so the check below counts only
        // what this New asks.
        dialogs().discardQuestions.clear();
        dialogs().discardChoice = c.choice;
        dialogs().fileType = FileType::PlainText;
        // An empty save path is the cancelled save dialog: no file is written.
        dialogs().savePath = c.fileChosen ? home_.path() + "/kept.txt" : QString();
        form().runCommand(ids::FILE_NEW);
        // Every row expects exactly one question, including Keep and the cancelled save, so New
        // asks once and never asks again after a save.
        EXPECT_EQ(dialogs().discardQuestions,
                  std::vector<std::string>{"Discard the text in the main window?"});
        EXPECT_EQ(text().isEmpty(), c.emptied);
        EXPECT_EQ(QFile::exists(home_.path() + "/kept.txt"), c.saved);
        if (c.saved) {
            // The typed phrase is 19 characters long, so only the first 19 bytes are compared,
            // which allows anything the plain-text save adds after it, such as a line end.
            EXPECT_EQ(readFile(home_.path() + "/kept.txt").substr(0, 19), "words typed by hand");
        }
    }
}

TEST_F(UnsavedTextTest, TextIsUnsavedWhenTypedPastedOrProducedAfterTheLastSaveOpenOrNew) {
    // Writes the file that the "opened" row loads; the temporary stream is flushed and closed at
    // the end of this statement.
    std::ofstream(home_.path().toStdString() + "/in.txt") << "opened words from a file\n";
    // Each row's lambda brings the area into one state after a fresh New; asked says whether a
    // second New must then ask. "shuffled" saves and then runs Shuffle, so a command's result
    // after a save counts as unsaved. "saving failed" writes into folders that do not exist, so
    // the text stays unsaved. Text that is only white space needs no question.
    const struct {
        const char* name;
        std::function<void()> before;
        bool asked;
    } cases[] = {
        {"typed", [this] { typeText("typed"); }, true},
        {"pasted",
         [this] {
             focusTextArea();
             QApplication::clipboard()->setText("pasted words");
             form().runCommand(ids::PASTE);
         },
         true},
        {"shuffled",
         [this] {
             typeText("one two three four");
             saveAs(FileType::PlainText, "a.txt");
             form().runCommand(ids::SHUFFLE);
         },
         true},
        {"saved as plain text",
         [this] {
             typeText("typed");
             saveAs(FileType::PlainText, "b.txt");
         },
         false},
        {"saved as rich text",
         [this] {
             typeText("typed");
             saveAs(FileType::RichText, "c.rtf");
         },
         false},
        {"opened",
         [this] {
             typeText("typed");
             dialogs().openPath = home_.path() + "/in.txt";
             form().runCommand(ids::OPEN);
         },
         false},
        {"open cancelled",
         [this] {
             typeText("typed");
             // With no open path, Open loads nothing, so the typed text stays unsaved and the row
             // expects a question.
             dialogs().openPath.clear();
             form().runCommand(ids::OPEN);
         },
         true},
        {"saving failed",
         [this] {
             typeText("typed");
             saveAs(FileType::PlainText, "no/such/folder/d.txt");
         },
         true},
        {"nothing but white space", [this] { typeText("   "); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Discard is set before the fresh-start New, so text left by the previous row is dropped
        // instead of stopping that New.
        dialogs().discardChoice = DiscardChoice::Discard;
        form().runCommand(ids::FILE_NEW); // a fresh start
        c.before();
        // Questions from the fresh start and from the row's own steps are cleared, so only the
        // second New is counted.
        dialogs().discardQuestions.clear();
        form().runCommand(ids::FILE_NEW);
        EXPECT_EQ(dialogs().discardQuestions.size(), c.asked ? 1u : 0u);
        // The answer is still Discard, so the area must end empty whether or not a question was
        // asked.
        EXPECT_TRUE(text().isEmpty());
    }
}

TEST_F(UnsavedTextTest, ExitAndTheCloseBoxAskBeforeUnsavedTextGoes) {
    // Each row picks the way out, the Exit menu item or the window's close box, and the answer.
    // With Keep the window must stay visible; with Discard it must close.
    const struct {
        const char* name;
        bool byMenu;
        DiscardChoice choice;
        bool closes;
    } cases[] = {
        {"Exit, keep", true, DiscardChoice::Keep, false},
        {"close box, keep", false, DiscardChoice::Keep, false},
        {"close box, discard", false, DiscardChoice::Discard, true},
        {"Exit, discard", true, DiscardChoice::Discard, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame is shown again on every row because an earlier Discard row closes it;
        // visibility is what the test reads as open.
        frame_->show();
        setText("unsaved words");
        dialogs().discardQuestions.clear();
        dialogs().discardChoice = c.choice;
        if (c.byMenu)
            exitFromTheMenu();
        else
            frame_->close();
        EXPECT_EQ(dialogs().discardQuestions.size(), 1u);
        EXPECT_EQ(frame_->isVisible(), !c.closes);
    }
}

// A track's text cannot be saved: what came from no file is asked for before it goes.
TEST_F(UnsavedTextTest, NewExitAndTheCloseBoxAskForTheTracksToo) {
    // Writes a real file for the track's Open command, so that text which came from a file can be
    // told apart from typed text.
    const std::string opened = home_.path().toStdString() + "/track.txt";
    std::ofstream(opened) << "opened track words\n";
    // fillTrack puts text into track 2, mainUnsaved adds typed text to the main area, and
    // questions lists exactly the questions expected. For example, "opened in a track, typed in
    // the main window" asks only about the main window, because the track's text came from a file.
    const struct {
        const char* name;
        std::function<void(TrackWindow&)> fillTrack;
        bool mainUnsaved;
        std::vector<std::string> questions;
    } cases[] = {
        {"typed in a track",
         [](TrackWindow& track) { track.textArea().setPlainText("typed"); },
         false,
         {"Discard the text in the main window and the tracks?"}},
        {"typed in both",
         [](TrackWindow& track) { track.textArea().setPlainText("typed"); },
         true,
         {"Discard the text in the main window and the tracks?"}},
        {"opened in a track",
         [this](TrackWindow& track) {
             // The track's Open reads its path from the most recently added window dialogs, not
             // from the main window's fake.
             dialogs().windowDialogs.back()->openPath = home_.path() + "/track.txt";
             track.runCommand(trackids::OPEN);
         },
         false,
         {}},
        {"opened in a track, typed in the main window",
         [this](TrackWindow& track) {
             dialogs().windowDialogs.back()->openPath = home_.path() + "/track.txt";
             track.runCommand(trackids::OPEN);
         },
         true,
         {"Discard the text in the main window?"}},
        {"blank track",
         [](TrackWindow& track) { track.textArea().setPlainText("  \n"); },
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is tried three ways: with the New command, with the Exit menu item, and with 0,
        // which selects the close-box branch below.
        for (const int exit : {ids::FILE_NEW, ids::APP_EXIT, 0}) {
            // Shown again on each pass because an earlier Exit or close-box pass may have closed
            // the frame.
            frame_->show();
            // Discard for the fresh start, so whatever the previous pass left goes without
            // stopping this one.
            dialogs().discardChoice = DiscardChoice::Discard;
            form().runCommand(ids::FILE_NEW); // a fresh start
            form().runCommand(ids::SHOW_TRACKS[2]);
            TrackWindow& track = *form().trackWindow(2);
            c.fillTrack(track);
            if (c.mainUnsaved)
                typeText("main words");
            dialogs().discardQuestions.clear();
            // Keep is the answer from here on, so any question that is asked stops the way out.
            dialogs().discardChoice = DiscardChoice::Keep;
            if (exit == ids::FILE_NEW)
                form().runCommand(ids::FILE_NEW);
            else if (exit == ids::APP_EXIT)
                exitFromTheMenu();
            else
                frame_->close();
            // Streaming exit tags a failure with the way out that was used.
            EXPECT_EQ(dialogs().discardQuestions, c.questions) << exit;
            // Kept when asked; what needs no question goes.
            EXPECT_EQ(frame_->isVisible(), exit == ids::FILE_NEW || !c.questions.empty()) << exit;
        }
    }
}

TEST_F(UnsavedTextTest, NewEmptiesTheTracksOnceAllowed) {
    // Keep must leave the track text untouched and Discard must empty it. A third New then finds
    // nothing unsaved and asks nothing, so text emptied by an allowed New is not counted as
    // unsaved.
    form().runCommand(ids::SHOW_TRACKS[0]);
    TrackWindow& track = *form().trackWindow(0);
    track.textArea().setPlainText("typed track words");
    dialogs().discardChoice = DiscardChoice::Keep;
    form().runCommand(ids::FILE_NEW);
    EXPECT_EQ(track.textArea().toPlainText(), "typed track words");
    dialogs().discardChoice = DiscardChoice::Discard;
    form().runCommand(ids::FILE_NEW);
    EXPECT_TRUE(track.textArea().toPlainText().isEmpty());
    dialogs().discardQuestions.clear();
    form().runCommand(ids::FILE_NEW);
    EXPECT_TRUE(dialogs().discardQuestions.empty());
}

TEST_F(UnsavedTextTest, SavedTextGoesWithoutAQuestion) {
    // Saving as rich text leaves nothing unsaved, so Exit must close the window without any
    // question.
    typeText("saved words");
    saveAs(FileType::RichText, "saved.rtf");
    exitFromTheMenu();
    EXPECT_FALSE(frame_->isVisible());
    EXPECT_TRUE(dialogs().discardQuestions.empty());
}

// ---- help ----

TEST_F(UnsavedTextTest, HelpSaysWhenThePageCannotBeOpened) {
    // The page is looked for under the scoped home.
    const QString guide = home_.path() + "/userguide/userguide.html";
    // guideThere decides whether the page file is written, and systemOpens is what the fake
    // reports from asking the system to open a page. A missing page or a refused open must each
    // give exactly one message, with this text and caption; a success gives none.
    const struct {
        const char* name;
        int command;
        bool guideThere;
        bool systemOpens;
        std::vector<FakeDialogs::Message> messages;
    } cases[] = {
        {"guide opened", ids::USER_GUIDE, true, true, {}},
        {"guide missing",
         ids::USER_GUIDE,
         false,
         true,
         {{"The system could not open " + guide.toStdString() + ".", "Zivureduv"}}},
        {"guide refused",
         ids::USER_GUIDE,
         true,
         false,
         {{"The system could not open " + guide.toStdString() + ".", "Zivureduv"}}},
        {"web site opened", ids::WEB_SITE, true, true, {}},
        {"web site refused",
         ids::WEB_SITE,
         true,
         false,
         {{"The system could not open http://www.zivureduv.com.", "Zivureduv"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Deletes the home folder on every row, so the page exists only when the row writes it.
        QDir(home_.path()).removeRecursively();
        if (c.guideThere) {
            // The folder is made first because an ofstream does not create folders.
            QDir().mkpath(home_.path() + "/userguide");
            std::ofstream(guide.toStdString()) << "<html></html>";
        }
        // Messages are cleared so that only this command's messages are compared, including the
        // empty list expected on success.
        dialogs().messages.clear();
        dialogs().urlOpens = c.systemOpens;
        form().runCommand(c.command);
        EXPECT_EQ(dialogs().messages, c.messages);
    }
}

// ---- saved rich text ----

TEST_F(UnsavedTextTest, SavedRichTextReadsBackInTheProgramAndInReadersThatIgnoreUnicode) {
    // unrtf is looked up on the search path; the test fails rather than skips when it is missing.
    const std::string unrtf = QStandardPaths::findExecutable("unrtf").toStdString();
    ASSERT_FALSE(unrtf.empty()) << "unrtf is installed by scripts/install-deps.sh";
    // Each row gives the text as UTF-8 bytes, the control words expected in the saved file, and
    // the fragments that unrtf's HTML output and plain-text output must contain.
    const struct {
        const char* text;
        const char* rtf;          // as written in the file
        const char* asHtml;       // as unrtf reads it, \u and all
        const char* asLatin1Text; // as unrtf's plain-text output shows it, from the fallbacks
    } cases[] = {
        {"caf\xC3\xA9", "caf\\u233\\'e9", "caf&eacute;", "caf\xE9"},
        // (unrtf drops a \u that opens the document, so the quote follows a word)
        {"said \xE2\x80\x9Cquoted\xE2\x80\x9D", "\\u8220\\'93quoted\\u8221\\'94",
         "said &ldquo;quoted&rdquo;", "quoted"},
        {"\xE4\xB8\xAD", "\\u20013?", "&#20013;", "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        setText(QString::fromUtf8(c.text));
        saveAs(FileType::RichText, "out.rtf");
        const std::string saved = readFile(home_.path() + "/out.rtf");
        // Looks for the expected control words anywhere in the saved file and prints the whole
        // file on failure.
        EXPECT_NE(saved.find(c.rtf), std::string::npos) << saved;
        // Reads the file back with the program's own reader and compares only as many leading
        // bytes as the text has, so anything appended after it is ignored. A failed read gives an
        // empty string through value_or, which then fails the check.
        EXPECT_EQ(rtfToText(saved).value_or("").substr(0, std::string(c.text).size()), c.text);

        QProcess html;
        html.start(QString::fromStdString(unrtf), {"--html", home_.path() + "/out.rtf"});
        // Waits up to ten seconds; a hung converter ends the test here through ASSERT.
        ASSERT_TRUE(html.waitForFinished(10000));
        EXPECT_NE(html.readAllStandardOutput().toStdString().find(c.asHtml), std::string::npos);
        QProcess plain;
        plain.start(QString::fromStdString(unrtf), {"--text", home_.path() + "/out.rtf"});
        ASSERT_TRUE(plain.waitForFinished(10000));
        EXPECT_NE(plain.readAllStandardOutput().toStdString().find(c.asLatin1Text),
                  std::string::npos);
    }
}

} // namespace
} // namespace zv
