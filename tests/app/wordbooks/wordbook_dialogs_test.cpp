// The author text dialog with its wordbook tools, and the dialogs "Change Wordbook Name" and
// "Load Wordbook From File", on a copy of the real word database.
#include "support/fake_dialogs.h"
#include "support/word_database_copy.h"

#include "app/widgets/image_button.h"
#include "app/wordbooks/author_text_dialog.h"
#include "app/wordbooks/wordbook_load_dialog.h"
#include "app/wordbooks/wordbook_name_dialog.h"
#include "db/word_database.h"
#include "fill/classic_authors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace {

// How long a test waits for a load to end or move on. Only a guard against a hang, so that a
// load that never ends fails its test instead of stopping the suite: far longer than any load
// here takes, even on a loaded machine, and never a measure of speed.
constexpr int HANG_GUARD_MS = 60000;

// Members are built in declaration order: folder, then the path inside it, then the copy, then the
// dialogs, and last the author dialog, so the dialog opens on a database that is already in place.
class WordbookDialogsTest : public ::testing::Test {
  protected:
    // The copy is made before the dialog, which reads the wordbook list when it opens.
    static bool copyDatabase(const std::string& path) {
        // Returns true only so the copy can run as a member initializer before the dialog is
        // built.
        test::copyRealWordDatabase(path);
        return true;
    }

    // Reads every item text of a combo box in order, placeholder included.
    QStringList entries(int list) {
        QStringList texts;
        auto* box = dialog.control<QComboBox>(list);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    int selected(int list) { return dialog.control<QComboBox>(list)->currentIndex(); }
    // Emits activated by hand because setCurrentIndex alone does not send it, and the dialog only
    // reacts to activated.
    void choose(int list, int index) {
        auto* box = dialog.control<QComboBox>(list);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Opens a separate connection to the copy; an empty string means the query gave no row, which
    // the tests use to show a table is absent.
    std::string firstField(const std::string& sql) {
        WordDatabase database;
        database.open(databasePath);
        const WordQuery row = database.runQuery(sql);
        return row.atEnd() ? std::string() : row.textField(0);
    }
    // The QFile is destroyed on return, which closes and flushes it before the caller hands the
    // path on; the full path is returned.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // Answers "Load Wordbook From File" by clicking START and waiting for the load to end.
    void loadWhenAsked(bool excludeShort = false) {
        // Stored and run later when FakeDialogs shows the load dialog; excludeShort is copied in
        // because this function has returned by then.
        dialogs.dialogAnswers["Load Wordbook From File"] = [excludeShort](QDialog& shown) {
            auto& loader = static_cast<WordbookLoadDialog&>(shown);
            loader.control<QCheckBox>(WordbookLoadDialog::EXCLUDE_SHORT)->setChecked(excludeShort);
            loader.runCommand(WordbookLoadDialog::START_LOAD);
            // qWaitFor keeps the event loop running, so the load's progress and end reach the
            // dialog; the guard only turns a hang into a failure.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !loader.isLoading(); }, HANG_GUARD_MS));
            return loader.result();
        };
    }

    QTemporaryDir folder;
    std::string databasePath = folder.filePath("words54.db").toStdString();
    // Never read; it exists so copyDatabase runs at this point in the member order.
    bool copied = copyDatabase(databasePath);
    FakeDialogs dialogs;
    // Built last, after the copy, with no parent widget; each test starts from a freshly opened
    // dialog.
    AuthorTextDialog dialog{databasePath, dialogs, nullptr};
};

TEST_F(WordbookDialogsTest, TheAuthorsDialogOpensOnTheFirstAuthorAndNoWordbook) {
    EXPECT_EQ(dialog.windowTitle(), "Author text fill");
    QStringList authorEntries = {"Select Author"};
    for (const char* author : CLASSIC_AUTHORS)
        authorEntries << author;
    // The author list is the placeholder followed by every entry of CLASSIC_AUTHORS in their
    // order.
    EXPECT_EQ(entries(authorids::AUTHOR_LIST), authorEntries);
    // Index 1 is the first real author, not the placeholder, while the wordbook list starts on its
    // placeholder at index 0.
    EXPECT_EQ(selected(authorids::AUTHOR_LIST), 1);
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST),
              (QStringList{"Select Wordbook", "nonsensewords", "zadazovazphrases"}));
    EXPECT_EQ(selected(authorids::WORDBOOK_LIST), 0);

    const struct {
        int id;
        const char* caption;
        const char* tooltip;
    } buttons[] = {{authorids::OK, "authorok", ""},
                   {authorids::CANCEL, "authorcancel", ""},
                   {authorids::NEW_WORDBOOK, "newpage", "Create a new custom wordbook "},
                   {authorids::RENAME_WORDBOOK, "rename", "Rename the selected wordbook"},
                   {authorids::DELETE_WORDBOOK, "deletefile", "Delete selected wordbook"}};
    // Captions and tooltips are compared exactly, so the trailing space in the new-wordbook
    // tooltip has to stay.
    for (const auto& b : buttons) {
        auto* button = dialog.control<ImageButton>(b.id);
        ASSERT_NE(button, nullptr) << b.id;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->toolTip(), b.tooltip);
    }
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // The two section labels are looked up among all the dialog's labels, so their order and
    // position do not matter.
    EXPECT_TRUE(labels.contains("Classic Author's Texts"));
    EXPECT_TRUE(labels.contains("Custom Wordbooks"));
}

// Each step chooses in one list and checks both: a choice in one list sets the other back to its
// placeholder at index 0, and choosing a placeholder leaves both at 0.
TEST_F(WordbookDialogsTest, ChoosingInOneListSetsTheOtherBack) {
    const struct {
        int list;
        int index;
        int authorSelected;
        int wordbookSelected;
    } steps[] = {{authorids::WORDBOOK_LIST, 2, 0, 2},
                 {authorids::AUTHOR_LIST, 5, 5, 0},
                 {authorids::WORDBOOK_LIST, 1, 0, 1},
                 {authorids::WORDBOOK_LIST, 0, 0, 0},
                 {authorids::AUTHOR_LIST, 0, 0, 0}};
    for (const auto& s : steps) {
        choose(s.list, s.index);
        EXPECT_EQ(selected(authorids::AUTHOR_LIST), s.authorSelected);
        EXPECT_EQ(selected(authorids::WORDBOOK_LIST), s.wordbookSelected);
    }
}

TEST_F(WordbookDialogsTest, OkHandsBackBothEntriesAndCancelNothing) {
    choose(authorids::WORDBOOK_LIST, 1);
    dialog.runCommand(authorids::OK);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // With only a wordbook chosen, the author comes back as the placeholder text itself, not as an
    // empty string.
    EXPECT_EQ(dialog.choice().author, "Select Author");
    EXPECT_EQ(dialog.choice().wordbook, "nonsensewords");

    AuthorTextDialog cancelled(databasePath, dialogs, nullptr);
    cancelled.runCommand(authorids::CANCEL);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    // A cancelled dialog hands back an empty author and an empty wordbook.
    EXPECT_TRUE(cancelled.choice().author.empty() && cancelled.choice().wordbook.empty());
}

TEST_F(WordbookDialogsTest, NewpageCreatesAWordbookFromAFileAndSelectsIt) {
    // Twelve words on a CRLF line, a one-word line, and a line with a single non-ASCII byte in
    // each of two places, to test splitting, line ends and decoding together.
    dialogs.openPath = writeFile("My Words.txt", "one two three four five six seven eight nine "
                                                 "ten eleven twelve\r\nsingle\n\xE9t\xE9\n");
    loadWhenAsked();
    dialog.runCommand(authorids::NEW_WORDBOOK);
    // The file dialog is asked with a text-file filter before the load dialog appears.
    EXPECT_EQ(dialogs.openFilter, "Text file (*.txt)");
    EXPECT_EQ(dialogs.dialogsShown, std::vector<QString>{"Load Wordbook From File"});
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST),
              (QStringList{"Select Wordbook", "nonsensewords", "zadazovazphrases", "my_words"}));
    EXPECT_EQ(selected(authorids::WORDBOOK_LIST), 3);
    EXPECT_EQ(selected(authorids::AUTHOR_LIST), 0);
    // Three rows come back: the first ten words of the long line, the one-word line, and the
    // accented word stored as UTF-8; the last two words of the long line appear in no row.
    EXPECT_EQ(firstField("SELECT group_concat(WORD, '|') FROM my_words3"),
              "one two three four five six seven eight nine ten|single|\xC3\xA9t\xC3\xA9");

    dialog.runCommand(authorids::NEW_WORDBOOK); // the same file again
    // Loading the same file again makes a second book rather than failing: both its name and its
    // table are my_words4, with the same three rows.
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST).back(), "my_words4");
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM my_words4"), "3");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WordbookDialogsTest, NewpageRefusesAFileHoldingANulByteAndMakesNoWordbook) {
    const std::string catalogue = firstField("SELECT COUNT(*) FROM wordbooks");
    // The length is given so the QByteArray keeps the bytes after the first zero; a literal alone
    // would stop there.
    dialogs.openPath = writeFile("song.txt", QByteArray("ID3\x04\0\0\0\0 words", 14));
    loadWhenAsked();
    dialog.runCommand(authorids::NEW_WORDBOOK);
    // The file is refused before the load dialog is shown, with a message naming it, and the
    // wordbooks table keeps its count.
    EXPECT_TRUE(dialogs.dialogsShown.empty());
    EXPECT_EQ(dialogs.messages,
              (std::vector<FakeDialogs::Message>{{"song.txt is not a text file.", "Zivureduv"}}));
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST).size(), 3);
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM wordbooks"), catalogue);
}

// A book left without a row would only stand empty in the list.
TEST_F(WordbookDialogsTest, NewpageStoppedBeforeAnyRowLeavesNoWordbook) {
    const std::string catalogue = firstField("SELECT COUNT(*) FROM wordbooks");
    dialogs.openPath = writeFile("notes.txt", "word\n");
    // Answers the load dialog by pressing STOP before START, so no row is ever written.
    dialogs.dialogAnswers["Load Wordbook From File"] = [](QDialog& shown) {
        static_cast<WordbookLoadDialog&>(shown).runCommand(WordbookLoadDialog::STOP_LOAD);
        return shown.result();
    };
    dialog.runCommand(authorids::NEW_WORDBOOK);
    EXPECT_EQ(dialogs.dialogsShown, std::vector<QString>{"Load Wordbook From File"});
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST).size(), 3);
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM wordbooks"), catalogue);
    // No table whose name starts with notes was left behind.
    EXPECT_EQ(firstField("SELECT name FROM sqlite_master WHERE name LIKE 'notes%'"), "");
    EXPECT_TRUE(dialogs.messages.empty());
}

// openPath is never set here, which FakeDialogs treats as a cancelled file dialog, so no load
// dialog appears.
TEST_F(WordbookDialogsTest, NewpageDoesNothingWhenTheFileDialogIsCancelled) {
    dialog.runCommand(authorids::NEW_WORDBOOK);
    EXPECT_TRUE(dialogs.dialogsShown.empty());
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST).size(), 3);
}

TEST_F(WordbookDialogsTest, RenameAsksForTheNameAndKeepsThePosition) {
    dialogs.openPath = writeFile("notes.txt", "word\n");
    loadWhenAsked();
    dialog.runCommand(authorids::NEW_WORDBOOK);
    dialogs.dialogAnswers["Change Wordbook Name"] = [](QDialog& shown) {
        auto& window = static_cast<WordbookNameDialog&>(shown);
        // Parentheses in a typed name come back as hyphens in the book's name, as the list entry
        // below shows.
        window.control<QLineEdit>(WordbookNameDialog::NAME_FIELD)->setText("best (new) words");
        // Command 1 accepts this dialog, as the name-dialog test below shows.
        window.runCommand(1);
        return window.result();
    };
    choose(authorids::WORDBOOK_LIST, 3);
    dialog.runCommand(authorids::RENAME_WORDBOOK);
    // The renamed entry keeps its place and stays selected, and only the book name changes: the
    // table is still notes3.
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST).back(), "best -new- words");
    EXPECT_EQ(selected(authorids::WORDBOOK_LIST), 3);
    EXPECT_EQ(firstField("SELECT TABLENAME FROM wordbooks WHERE BOOKNAME = 'best -new- words'"),
              "notes3");
}

// Each command is tried twice: with nothing selected, and with nonsensewords selected, which is
// protected; every attempt gives a message of its own.
TEST_F(WordbookDialogsTest, RenameAndDeleteNeedAnUnprotectedSelection) {
    dialog.runCommand(authorids::RENAME_WORDBOOK);
    dialog.runCommand(authorids::DELETE_WORDBOOK);
    choose(authorids::WORDBOOK_LIST, 1);
    dialog.runCommand(authorids::RENAME_WORDBOOK);
    dialog.runCommand(authorids::DELETE_WORDBOOK);
    EXPECT_EQ(
        dialogs.messages,
        (std::vector<FakeDialogs::Message>{
            {"No Wordbook has been selected,\n can't rename.", "Wordbook Selection"},
            {"No Wordbook has been selected,\n can't delete.", "Wordbook Delete"},
            {"Selected wordbook can't be renamed\n(used by Zodavedez)", "WORDBOOK RENAME MESSAGE"},
            {"Selected wordbook can't be deleted\n(used by Zodavedez)",
             "WORDBOOK DELETE MESSAGE"}}));
    // None of the four attempts opens a dialog or asks a question, and the list keeps its three
    // entries.
    EXPECT_TRUE(dialogs.dialogsShown.empty());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST).size(), 3);
}

TEST_F(WordbookDialogsTest, DeleteAsksFirstAndDropsOnlyOnYes) {
    dialogs.openPath = writeFile("notes.txt", "word\n");
    loadWhenAsked();
    dialog.runCommand(authorids::NEW_WORDBOOK);
    choose(authorids::WORDBOOK_LIST, 3);
    // yesNoAnswer still has its default here, so the question is answered no and the book stays,
    // selected as before.
    dialog.runCommand(authorids::DELETE_WORDBOOK);
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST).size(), 4);
    EXPECT_EQ(selected(authorids::WORDBOOK_LIST), 3);

    dialogs.yesNoAnswer = true;
    dialog.runCommand(authorids::DELETE_WORDBOOK);
    // Two identical questions, one per attempt, show that the question is asked before any drop.
    EXPECT_EQ(dialogs.questions, std::vector<FakeDialogs::Message>(
                                     2, {"Delete the wordbook notes? Its words cannot be restored.",
                                         "Wordbook Delete"}));
    EXPECT_EQ(entries(authorids::WORDBOOK_LIST),
              (QStringList{"Select Wordbook", "nonsensewords", "zadazovazphrases"}));
    // After the drop, the selection moves to index 2, the entry just above the deleted one, and
    // the table is gone from the database.
    EXPECT_EQ(selected(authorids::WORDBOOK_LIST), 2);
    EXPECT_EQ(firstField("SELECT name FROM sqlite_master WHERE name = 'notes3'"), "");
}

TEST_F(WordbookDialogsTest, TheBooknameDialogHandsBackWhatWasTyped) {
    WordbookNameDialog window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Change Wordbook Name");
    EXPECT_NE(window.findChild<QLabel*>(), nullptr);
    EXPECT_EQ(window.findChild<QLabel*>()->text(), "Enter a new Wordbook Name:");
    window.control<QLineEdit>(WordbookNameDialog::NAME_FIELD)->setText("typed");
    // Command 1 accepts and hands back the typed text; command 2 below rejects.
    window.runCommand(1);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.name(), "typed");
    WordbookNameDialog cancelled(nullptr);
    cancelled.runCommand(2);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

class CustomWaitTest : public WordbookDialogsTest {
  protected:
    // Counts the rows of big3, the table the book big loads into.
    std::string rowCount() { return firstField("SELECT COUNT(*) FROM big3"); }
    std::string catalogued() {
        // Lists each added book as name|table; the copy starts with no row whose ID is above 2, as
        // the empty expectations below show.
        return firstField("SELECT group_concat(BOOKNAME || '|' || TABLENAME) FROM wordbooks "
                          "WHERE ID > 2");
    }
    const NewWordbook big{"big", "big3"};
    // A shown dialog that has started loading a file of `lines` lines of ten words.
    std::unique_ptr<WordbookLoadDialog> startLoading(int lines) {
        QByteArray file;
        for (int line = 0; line < lines; ++line)
            file += "one two three four five six seven eight nine ten\n";
        auto window = std::make_unique<WordbookLoadDialog>(
            big, writeFile("big.txt", file).toStdString(), databasePath, dialogs, nullptr);
        // Shown before START so the dialog takes part in the event loop while the load runs.
        window->show();
        window->runCommand(WordbookLoadDialog::START_LOAD);
        return window;
    }
};

TEST_F(CustomWaitTest, ShowsItsTextCheckBoxAndButtons) {
    WordbookLoadDialog window(big, "", databasePath, dialogs, nullptr);
    EXPECT_EQ(window.windowTitle(), "Load Wordbook From File");
    EXPECT_EQ(window.findChild<QLabel*>()->text(),
              "Click [START] to begin loading wordbook\n \nDialog will close when file "
              "finished...\n\n[STOP] will terminate load before file end");
    EXPECT_EQ(window.control<QCheckBox>(WordbookLoadDialog::EXCLUDE_SHORT)->text(),
              "Exclude words < 4 characters long");
    EXPECT_FALSE(window.control<QCheckBox>(WordbookLoadDialog::EXCLUDE_SHORT)->isChecked());
    EXPECT_EQ(window.control<ImageButton>(WordbookLoadDialog::START_LOAD)->text(), "startload");
    EXPECT_EQ(window.control<ImageButton>(WordbookLoadDialog::STOP_LOAD)->text(), "stopload");
}

// STOP with no load running just accepts the dialog.
TEST_F(CustomWaitTest, StopBeforeStartJustCloses) {
    WordbookLoadDialog window(big, writeFile("a.txt", "word\n").toStdString(), databasePath,
                              dialogs, nullptr);
    window.runCommand(WordbookLoadDialog::STOP_LOAD);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isLoading());
    EXPECT_EQ(catalogued(), ""); // nothing loaded, no book
}

TEST_F(CustomWaitTest, ALoadThatFailsSaysWhyAndLeavesNoBook) {
    {
        WordDatabase database;
        database.open(databasePath);
        // A table already named big3 makes the load fail when it tries to create its table.
        database.runStatement("CREATE TABLE big3(x)");
    }
    WordbookLoadDialog window(big, writeFile("a.txt", "word\n").toStdString(), databasePath,
                              dialogs, nullptr);
    window.show();
    window.runCommand(WordbookLoadDialog::START_LOAD);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isLoading(); }, HANG_GUARD_MS));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The failure is shown once, with the database's error text and a line saying the book was not
    // made, and no book is listed.
    EXPECT_EQ(dialogs.messages,
              (std::vector<FakeDialogs::Message>{
                  {"SQLITE_ERROR[1]: table \"big3\" already exists\nThe wordbook big was not "
                   "created.",
                   "db error"}}));
    EXPECT_EQ(catalogued(), "");
}

TEST_F(CustomWaitTest, ALoadRunsBesideTheDialogShowsProgressAndCloses) {
    QByteArray file;
    for (int line = 0; line < 20000; ++line)
        file += "these are words that belong together in single lines making the groups "
                "everywhere again\n";
    WordbookLoadDialog window(big, writeFile("big.txt", file).toStdString(), databasePath, dialogs,
                              nullptr);
    // Short words are excluded, which leaves eleven words on each line.
    window.control<QCheckBox>(WordbookLoadDialog::EXCLUDE_SHORT)->setChecked(true);
    window.show();
    window.runCommand(WordbookLoadDialog::START_LOAD);
    // The second START does nothing, so the count below would double if it started a second load.
    window.runCommand(WordbookLoadDialog::START_LOAD); // a second START does nothing
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isLoading(); }, HANG_GUARD_MS));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The progress bar ends at 1000 when the file is done; a stopped load stays below it.
    EXPECT_EQ(window.findChild<QProgressBar*>("loadProgress")->value(), 1000);
    // Eleven words of four letters or more a line: one group of ten each.
    EXPECT_EQ(rowCount(), "20000");
    EXPECT_EQ(catalogued(), "big|big3");
}

TEST_F(CustomWaitTest, StopEndsALargeLoadBeforeItsEndAndKeepsItsRows) {
    const std::unique_ptr<WordbookLoadDialog> loading = startLoading(300000);
    WordbookLoadDialog& window = *loading;
    auto* progress = window.findChild<QProgressBar*>("loadProgress");
    // The dialog answers while the worker loads: its progress moves on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, HANG_GUARD_MS));
    window.runCommand(WordbookLoadDialog::STOP_LOAD);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isLoading(); }, HANG_GUARD_MS));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_LT(progress->value(), 1000);
    // The stopped load kept some rows but not all of them, and its book is still listed.
    const int rows = std::stoi(rowCount());
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 300000);
    EXPECT_EQ(catalogued(), "big|big3");
}

TEST_F(CustomWaitTest, ClosingTheWindowWhileLoadingStopsTheLoad) {
    const std::unique_ptr<WordbookLoadDialog> loading = startLoading(300000);
    WordbookLoadDialog& window = *loading;
    auto* progress = window.findChild<QProgressBar*>("loadProgress");
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, HANG_GUARD_MS));
    // Closing rejects the dialog, which has to stop the worker as STOP does; the row count shows
    // the file was not finished.
    window.reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isLoading(); }, HANG_GUARD_MS));
    EXPECT_LT(std::stoi(rowCount()), 300000);
}

} // namespace
} // namespace zv
