// The engine's commands run from the window: each hands the settings of its controls to the
// engine and shows the same result the engine gives on an area of its own.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "engine/shuffle.h"
#include "engine/text_area_operations.h"
#include "engine/word_statistics.h"
#include "render/memory_text_area.h"

#include <QComboBox>

#include <functional>

namespace zv {
namespace {

// Three sentences end with ".", "!" and "?", and a fourth has no end mark, so the sentence modes
// have several sentences to work on.
const char* const SAMPLE = "The cat sat. The dog ran far away! Did the bird sing? "
                           "A cat and a dog and the bird";

// Compares each window command with the engine run directly on a copy of the window's text.
class TextCommandTest : public MainWindowTest {
  protected:
    // The result the engine gives on an area holding the window's present text.
    std::string expected(const std::function<void(TextArea&, FakeDialogs&)>& command) {
        // A memory area loaded from the window's RTF, with its own quiet dialogs, so the reference
        // run shows nothing in the window's dialogs.
        MemoryTextArea reference;
        reference.setRtf(area().rtf());
        FakeDialogs quiet;
        command(reference, quiet);
        return plainTextOf(reference);
    }
};

// The shuffle combo index and snip radio to set, then the mode and snip size the engine must
// receive. In Words mode radios 1031, 1035, 1036 and 1037 give sizes 1 to 4; the sentence modes
// are expected with size 1 whatever radio is checked.
struct ShuffleCase {
    int modeIndex;
    int snipButton;
    ShuffleMode mode;
    int snipSize;
};

TEST_F(TextCommandTest, ShuffleTakesItsModeAndSnipSizeFromTheForm) {
    const ShuffleCase cases[] = {
        {0, 1031, ShuffleMode::Words, 1},     {0, 1035, ShuffleMode::Words, 2},
        {0, 1036, ShuffleMode::Words, 3},     {0, 1037, ShuffleMode::Words, 4},
        {1, 1037, ShuffleMode::Sentences, 1}, {2, 1035, ShuffleMode::InsideSentences, 1},
    };
    for (const ShuffleCase& c : cases) {
        // Traces mode and size: {2, 1035, InsideSentences, 1} shows as 21.
        SCOPED_TRACE(c.modeIndex * 10 + c.snipSize);
        setText(SAMPLE);
        control<QComboBox>(ids::SHUFFLE_MODE)->setCurrentIndex(c.modeIndex);
        control<QAbstractButton>(c.snipButton)->setChecked(true);
        const std::string want = expected([&](TextArea& reference, FakeDialogs& quiet) {
            RandomGenerator generator;
            generator.srand(99);
            runShuffle(reference, quiet, generator, c.mode, c.snipSize);
        });
        // Seeded to 99 like the reference generator, so both shuffles draw the same numbers.
        generator_.srand(99);
        form().runCommand(ids::SHUFFLE);
        EXPECT_EQ(plainTextOf(area()), want);
        form().runCommand(ids::UNDO);
        EXPECT_EQ(text(), SAMPLE);
    }
}

TEST_F(TextCommandTest, WordStatisticsTakeTheirFormAndFilterFromTheForm) {
    struct Case {
        int formButton;
        bool filter;
        StatisticsForm form;
    };
    for (const Case& c :
         {Case{1071, false, StatisticsForm::Report}, Case{1072, false, StatisticsForm::WordsOnly},
          Case{1072, true, StatisticsForm::WordsOnly}}) {
        // Traces 1071, 1072 and 1073 for the three cases, since the bool adds 0 or 1.
        SCOPED_TRACE(c.formButton + c.filter);
        setText(SAMPLE);
        control<QAbstractButton>(c.formButton)->setChecked(true);
        control<QAbstractButton>(ids::STATS_FILTER)->setChecked(c.filter);
        const std::string want = expected([&](TextArea& reference, FakeDialogs& quiet) {
            runWordStatistics(reference, quiet, c.form, c.filter);
        });
        form().runCommand(ids::STATS);
        EXPECT_EQ(plainTextOf(area()), want);
        form().runCommand(ids::UNDO);
        EXPECT_EQ(text(), SAMPLE);
    }
}

// The held text has a closing tag without an opening one, so both the word and the inside-sentence
// shuffles cannot be shown; the text stays, each run gives one message, and the undo copy still
// holds the earlier SAMPLE.
TEST_F(TextCommandTest, AShuffleThatCannotBeShownLeavesTheTextAndItsUndo) {
    setText(SAMPLE);
    form().runCommand(ids::SHUFFLE); // the undo copy now holds SAMPLE
    const QString held = "Close the tag </font> and keep every word as it stands";
    setText(held);
    for (int modeIndex : {0, 2}) {
        control<QComboBox>(ids::SHUFFLE_MODE)->setCurrentIndex(modeIndex);
        form().runCommand(ids::SHUFFLE);
        EXPECT_EQ(text(), held) << modeIndex;
    }
    const FakeDialogs::Message cannotShow{
        "The result could not be shown: the text holds a closing tag without its opening tag.",
        "Zivureduv"};
    EXPECT_EQ(dialogs().messages, (std::vector<FakeDialogs::Message>{cannotShow, cannotShow}));
    // The message is the last event, after any wait events.
    EXPECT_EQ(dialogs().events.back(), "message");
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), SAMPLE);
}

// Pressing the button shows the wait message before the command runs; the command runs on release,
// after which the text has changed and the wait message is hidden.
TEST_F(TextCommandTest, TheWaitMessageStaysUpWhileALongCommandRuns) {
    setText(SAMPLE);
    auto* shuffle = control<QAbstractButton>(ids::SHUFFLE);
    QTest::mousePress(shuffle, Qt::LeftButton);
    EXPECT_EQ(dialogs().events, std::vector<std::string>{"wait shown"});
    QTest::mouseRelease(shuffle, Qt::LeftButton);
    EXPECT_NE(text(), SAMPLE);
    ASSERT_FALSE(dialogs().events.empty());
    EXPECT_EQ(dialogs().events.back(), "wait hidden");
}

} // namespace
} // namespace zv
