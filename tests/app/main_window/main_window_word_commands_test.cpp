// The Morpher and the Swapper run from their buttons on the word database of the home folder.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "effects/morpher.h"
#include "effects/swapper.h"
#include "engine/text_area_operations.h"
#include "render/memory_text_area.h"

#include <QFile>

#include <functional>

namespace zv {
namespace {

// The sample holds many words, repeats "cats", and has parentheses and commas around its words.
const char* const SAMPLE = "The happy cats walked (slowly) to the old house, and the cats sang.";
// The shipped database; installDatabase links it into the home folder under the same file name,
// where the buttons look for it, and without it they fail to open any database.
const std::string SHIPPED_DATABASE = std::string(ZV_DATA_DIR) + "/words54.db";

using WordCommand = std::function<std::optional<std::string>(TextArea&, Dialogs&, RandomGenerator&,
                                                             const std::string&)>;

struct ButtonCase {
    int button;
    WordCommand command;
};

// Each button paired with the command it should run, so every test below runs once per button.
const ButtonCase BUTTONS[] = {{ids::MORPH, runMorph}, {ids::REPLACER, runSwap}};

class WordCommandTest : public MainWindowTest {
  protected:
    void installDatabase() {
        // A link rather than a copy; QFile::link returns false if a file already exists at the
        // target, which fails the test at once.
        ASSERT_TRUE(
            QFile::link(QString::fromStdString(SHIPPED_DATABASE), home_.path() + "/words54.db"));
    }

    void press(int button) {
        // Clears earlier events so that the first and last events checked after a press come from
        // that press alone.
        dialogs().events.clear();
        QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton);
    }
};

TEST_F(WordCommandTest, EachButtonShowsWhatItsCommandGivesAndUndoBringsTheTextBack) {
    installDatabase();
    for (const ButtonCase& c : BUTTONS) {
        SCOPED_TRACE(c.button);
        setText(SAMPLE);
        MemoryTextArea reference;
        reference.setRtf(area().rtf());
        FakeDialogs quiet;
        RandomGenerator referenceGenerator;
        // The direct call and the button press both start from seed 7, so the texts match only if
        // the button draws from generator_ as the direct call draws from its own generator.
        referenceGenerator.srand(7);
        ASSERT_TRUE(c.command(reference, quiet, referenceGenerator, SHIPPED_DATABASE));

        generator_.srand(7);
        press(c.button);
        EXPECT_EQ(plainTextOf(area()), plainTextOf(reference));
        // Guards against a command that changed nothing, which would make the undo check below
        // prove nothing.
        EXPECT_NE(text(), SAMPLE);
        EXPECT_EQ(dialogs().events.front(), "wait shown");
        EXPECT_EQ(dialogs().events.back(), "wait hidden");
        EXPECT_TRUE(dialogs().messages.empty());
        // Undo must bring back the exact sample.
        form().runCommand(ids::UNDO);
        EXPECT_EQ(text(), SAMPLE);
    }
}

TEST_F(WordCommandTest, WithoutADatabaseEachButtonReportsTheDbErrorAndLeavesTheText) {
    for (const ButtonCase& c : BUTTONS) {
        SCOPED_TRACE(c.button);
        setText(SAMPLE);
        dialogs().messages.clear();
        press(c.button);
        ASSERT_EQ(dialogs().messages.size(), 1u);
        EXPECT_EQ(dialogs().messages[0].caption, "db error");
        // The message carries SQLite's own error name and code, unchanged.
        EXPECT_EQ(dialogs().messages[0].text, "SQLITE_CANTOPEN[14]: unable to open database file");
        EXPECT_EQ(text(), SAMPLE);
        // The failed open must not leave an empty database file behind in the home folder.
        EXPECT_FALSE(QFile::exists(home_.path() + "/words54.db"));
    }
}

TEST_F(WordCommandTest, OneWordIsNotEnough) {
    installDatabase();
    for (const ButtonCase& c : BUTTONS) {
        SCOPED_TRACE(c.button);
        setText("cats");
        dialogs().messages.clear();
        press(c.button);
        EXPECT_EQ(dialogs().messages,
                  (std::vector<FakeDialogs::Message>{
                      {"Not enough words in text area.", "MINIMUM WORD COUNT NOT MET"}}));
        // A single word gets the message and leaves the text untouched.
        EXPECT_EQ(text(), "cats");
    }
}

} // namespace
} // namespace zv
