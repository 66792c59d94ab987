// The "fill" and "authors" buttons of the main window and of a track window, on a copy of the
// real word database in the home folder.
#include "main_window_fixture.h"
#include "support/word_database_copy.h"

#include "app/main_window/control_ids.h"
#include "app/tracks/track_control_ids.h"
#include "app/tracks/track_window.h"
#include "app/wordbooks/author_text_dialog.h"
#include "db/word_database.h"

#include <QComboBox>
#include <QFile>

namespace zv {
namespace {

// Splits on single spaces and drops empty pieces, so the counts below are word counts whatever the
// spacing; a newline is not a separator, so words joined by a newline would count as one.
QStringList wordsOf(const QString& text) {
    return text.split(' ', Qt::SkipEmptyParts);
}

// The base fixture is built first, so home_ already exists when this constructor copies the real
// database into it as words54.db, the file that every query in these tests also opens.
class FillWindowsTest : public MainWindowTest {
  protected:
    FillWindowsTest() { test::copyRealWordDatabase((home_.path() + "/words54.db").toStdString()); }
    TrackWindow& track() {
        // Reaches track window 0 through the main window's own command; tests call this more than
        // once and compare its text, so they rely on getting the same window back each time.
        form().runCommand(ids::SHOW_TRACKS[0]);
        return *form().trackWindow(0);
    }
    // Calls track() first so the track window exists and has added its dialogs; the last entry of
    // windowDialogs is then taken to be that window's.
    FakeDialogs& trackDialogs() {
        track();
        return *dialogs().windowDialogs.back();
    }
    // Opens a separate connection to the copy, so it sees what the windows wrote; gives the first
    // column of the first row, or an empty string when the query yields no row.
    std::string firstField(const std::string& sql) {
        WordDatabase database;
        database.open((home_.path() + "/words54.db").toStdString());
        const WordQuery row = database.runQuery(sql);
        return row.atEnd() ? std::string() : row.textField(0);
    }
    // Answers the author text dialog by choosing the entry of `list` whose text is `entry`.
    static std::function<int(QDialog&)> choose(int list, const QString& entry) {
        // Captures by value because the answer is stored in dialogAnswers and only runs later,
        // when the dialog is shown.
        return [list, entry](QDialog& dialog) {
            auto& window = static_cast<AuthorTextDialog&>(dialog);
            auto* box = window.control<QComboBox>(list);
            box->setCurrentIndex(box->findText(entry));
            // setCurrentIndex alone does not emit activated, which Qt sends only for a user's
            // choice; it is emitted by hand so the dialog reacts as if the entry were picked.
            emit box->activated(box->currentIndex());
            window.runCommand(authorids::OK);
            return dialog.result();
        };
    }
};

TEST_F(FillWindowsTest, TheMainWindowsFillPoursClassWordsAndKeepsTheOldTextForUndo) {
    setText("my own text");
    // Seeding with 1 makes the fill repeatable, which is what lets its first word be compared with
    // one fixed row of the nouns table.
    generator_.srand(1);
    control<QAbstractButton>(ids::FILL)->click();
    const QStringList words = wordsOf(text());
    ASSERT_EQ(words.size(), 150);
    EXPECT_EQ(words[0].toStdString(), firstField("SELECT WORD FROM nouns WHERE ID = 41"));
    // The wait message is shown once and hidden once around the fill, and no other dialog appears.
    EXPECT_EQ(dialogs().events, (std::vector<std::string>{"wait shown", "wait hidden"}));
    // The fill replaced the text, and a single undo brings back what was there before it.
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "my own text");
}

TEST_F(FillWindowsTest, ATrackWindowsFillPoursIntoTheTrackOnly) {
    setText("main text");
    TrackWindow& window = track();
    generator_.srand(1);
    window.control<QAbstractButton>(trackids::FILL)->click();
    EXPECT_EQ(wordsOf(window.textArea().toPlainText()).size(), 150);
    EXPECT_EQ(text(), "main text");
    // The wait events land on the track window's own dialogs, not on the main window's.
    EXPECT_EQ(trackDialogs().events, (std::vector<std::string>{"wait shown", "wait hidden"}));
}

TEST_F(FillWindowsTest, FailedLookupsAreShownInATrackWindowOnly) {
    {
        WordDatabase database;
        database.open((home_.path() + "/words54.db").toStdString());
        // The block closes this connection before the windows run; without the abstracts table
        // their lookups fail.
        database.runStatement("DROP TABLE abstracts");
    }
    form().runCommand(ids::FILL);
    // The main window's fill reports no failed lookup at all, while the track window's fill
    // reports each one.
    EXPECT_TRUE(dialogs().messages.empty());
    track().runCommand(trackids::FILL);
    // Sixteen messages are expected from the one fill, the first carrying this title and text.
    EXPECT_EQ(trackDialogs().messages.size(), 16u);
    EXPECT_EQ(trackDialogs().messages[0],
              (FakeDialogs::Message{"Zivureduv database error", "db error"}));
}

TEST_F(FillWindowsTest, BothWindowsPourAnAuthorsTextChosenInTheDialog) {
    setText("main text");
    dialogs().dialogAnswers["Author text fill"] = choose(authorids::AUTHOR_LIST, "Homer");
    control<QAbstractButton>(ids::AUTHORS)->click();
    EXPECT_EQ(dialogs().dialogsShown, std::vector<QString>{"Author text fill"});
    const QString poured = text();
    EXPECT_GT(wordsOf(poured).size(), 150);
    // More than 150 words show the author's text is longer than a class fill, and no double space
    // means the pieces were joined with single spaces.
    EXPECT_FALSE(poured.contains("  "));

    trackDialogs().dialogAnswers["Author text fill"] = choose(authorids::AUTHOR_LIST, "Bible,The");
    track().control<QAbstractButton>(trackids::AUTHORS)->click();
    EXPECT_GT(wordsOf(track().textArea().toPlainText()).size(), 150);
    // Pouring into the track leaves the main window's text exactly as the first pour left it.
    EXPECT_EQ(text(), poured);
}

TEST_F(FillWindowsTest, AWordbookChosenInTheDialogFillsFromTheWordbook) {
    dialogs().dialogAnswers["Author text fill"] =
        choose(authorids::WORDBOOK_LIST, "zadazovazphrases");
    control<QAbstractButton>(ids::AUTHORS)->click();
    // More than fifty words are expected from the wordbook, fewer than the author pours above
    // require.
    EXPECT_GT(wordsOf(text()).size(), 50);
    EXPECT_TRUE(dialogs().events.empty()); // the wordbook fill shows no wait message
}

TEST_F(FillWindowsTest, CancellingTheDialogChangesNothing) {
    setText("kept");
    // No answer is set for the dialog, so it closes without a choice; the text stays and undo
    // finds nothing earlier to bring back.
    control<QAbstractButton>(ids::AUTHORS)->click();
    EXPECT_EQ(dialogs().dialogsShown, std::vector<QString>{"Author text fill"});
    EXPECT_EQ(text(), "kept");
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "kept");
}

TEST_F(FillWindowsTest, BothWindowsOpenWindows1252FilesWithTheirAccentedLetters) {
    const QString path = home_.path() + "/old editor.txt";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Written as raw bytes in Windows-1252 with CRLF line ends, so the open has to decode them
    // itself.
    file.write("na\xEFve caf\xE9\r\n\x93quoted\x94\r\n");
    file.close();
    dialogs().openPath = path;
    form().runCommand(ids::OPEN);
    // Each CRLF turns into a single space and the accented letters and curly quotes come through
    // as their Unicode characters.
    EXPECT_EQ(text(), QString::fromUtf8("na\u00EFve caf\u00E9 \u201Cquoted\u201D "));
    trackDialogs().openPath = path;
    track().runCommand(trackids::OPEN);
    EXPECT_EQ(track().textArea().toPlainText(),
              QString::fromUtf8("na\u00EFve caf\u00E9 \u201Cquoted\u201D "));
}

} // namespace
} // namespace zv
