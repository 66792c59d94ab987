// The command frames on text areas: the minimum-text check, the undo copy and the order in
// which the result is shown and the area is brought to its top.
#include "engine/shuffle.h"
#include "engine/text_area_operations.h"
#include "engine/text_command.h"
#include "engine/text_model.h"
#include "engine/word_shredder.h"
#include "engine/word_statistics.h"
#include "render/display_html.h"
#include "render/memory_text_area.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <vector>

namespace zv {
namespace {

using Events = std::vector<std::string>;

// An area that keeps its rich-text form exactly as it was put in, as a terse control would,
// and records what is done to it.
class VerbatimTextArea : public TextArea {
  public:
    // events_ is a reference, so the vector passed in, here the fixture's dialog events, must
    // outlive the area.
    VerbatimTextArea(Events& events, std::string rtf) : events_(events), rtf_(std::move(rtf)) {}
    // Returns the stored form unchanged, so a test can compare it byte for byte with what it put
    // in.
    std::string rtf() const override { return rtf_; }
    // Records "set" before storing, which marks in the event list the moment a command showed its
    // result.
    void setRtf(const std::string& rtf) override {
        events_.push_back("set");
        rtf_ = rtf;
    }
    void selectAll() override {}
    // Only scrolling and setting are recorded; selecting all and reading lines leave no event.
    void scrollToTop() override { events_.push_back("scroll"); }
    std::vector<std::string> displayLines() const override { return {}; }

  private:
    Events& events_;
    std::string rtf_;
};

// Shorter than MIN_TEXT_LENGTH, as the first test asserts, so the length check alone stops a
// command.
const std::string SHORT_RTF = "{\\rtf1 a}";
const test::ShownMessage TOO_LITTLE_TEXT{"Not enough words in text area.",
                                         "MINIMUM WORD COUNT NOT MET"};

class TextCommandTest : public ::testing::Test {
  protected:
    test::RecordingDialogs dialogs;
    // The area's doings and the dialogs' in one order: the areas record into the dialogs' events.
    Events& events = dialogs.events;
    // Unseeded in every test, so its first value while unused is the one the first test compares
    // with.
    RandomGenerator generator;
};

TEST_F(TextCommandTest, TooLittleTextStopsWithTheMessageAndLeavesTheAreaAlone) {
    VerbatimTextArea area(events, SHORT_RTF);
    area.undoCopy() = "earlier";
    ASSERT_LT(SHORT_RTF.size(), MIN_TEXT_LENGTH);
    EXPECT_EQ(runShuffle(area, dialogs, generator, ShuffleMode::Words, 1), std::nullopt);
    EXPECT_EQ(runWordStatistics(area, dialogs, StatisticsForm::Report, false), std::nullopt);
    // With the Report form, statistics scroll and wait before the check just as the shuffle does,
    // so each command leaves scroll, wait hidden and message.
    EXPECT_EQ(events,
              (Events{"scroll", "wait hidden", "message", "scroll", "wait hidden", "message"}));
    EXPECT_EQ(dialogs.messages,
              (std::vector<test::ShownMessage>{TOO_LITTLE_TEXT, TOO_LITTLE_TEXT}));
    EXPECT_EQ(area.rtf(), SHORT_RTF);
    EXPECT_EQ(area.undoCopy(), "earlier");
    // The generator's first value is still the one an untouched generator gives, which shows no
    // draw was made.
    EXPECT_EQ(generator.rand(), 41) << "no draw was made";
}

// The RTF frame of an area without a word is long enough for the length check on its own.
TEST_F(TextCommandTest, AnAreaWithoutAWordStopsWithTheMessageAndLeavesTheAreaAlone) {
    for (const char* text : {"", " ", "  \n\t \n "}) {
        MemoryTextArea area;
        area.setPlainText(text);
        area.undoCopy() = "earlier";
        const std::string rtf = area.rtf();
        // Asserted so the message below comes from finding no word, not from the length of the
        // RTF.
        ASSERT_TRUE(hasMinimumText(rtf));
        // Clears the events and messages of the previous text.
        dialogs.forget();
        EXPECT_EQ(runShuffle(area, dialogs, generator, ShuffleMode::Sentences, 1), std::nullopt);
        EXPECT_EQ(runWordStatistics(area, dialogs, StatisticsForm::Report, true), std::nullopt);
        // A MemoryTextArea records nothing into events, so only the dialogs' own events show, and
        // no set.
        EXPECT_EQ(events, (Events{"wait hidden", "message", "wait hidden", "message"}))
            << '"' << text << '"';
        EXPECT_EQ(dialogs.messages,
                  (std::vector<test::ShownMessage>{TOO_LITTLE_TEXT, TOO_LITTLE_TEXT}))
            << '"' << text << '"';
        EXPECT_EQ(area.rtf(), rtf);
        EXPECT_EQ(area.undoCopy(), "earlier");
    }
}

TEST_F(TextCommandTest, ShredderMakesNoMinimumTextCheck) {
    VerbatimTextArea area(events, SHORT_RTF);
    // The shredder runs on the short text and still saves the original RTF as the undo copy.
    EXPECT_EQ(runShredder(area, dialogs, FragmentType::Prefix, 3), "a ");
    EXPECT_EQ(area.undoCopy(), SHORT_RTF);
}

// The orders differ per command: the shuffle scrolls and waits before setting its result, the
// words-only statistics only set it, and the shredder sets first and scrolls and waits after.
TEST_F(TextCommandTest, EachCommandShowsItsResultInItsOwnOrder) {
    const std::string rtf = "{\\rtf1 one two three}";
    const struct {
        const char* command;
        std::function<void(TextArea&)> run;
        Events events;
    } cases[] = {
        {"shuffle",
         [&](TextArea& area) { runShuffle(area, dialogs, generator, ShuffleMode::Words, 2); },
         {"scroll", "wait hidden", "set"}},
        {"stats",
         [&](TextArea& area) {
             runWordStatistics(area, dialogs, StatisticsForm::WordsOnly, false);
         },
         {"set"}},
        {"shred",
         [&](TextArea& area) { runShredder(area, dialogs, FragmentType::Suffix, 4); },
         {"set", "scroll", "wait hidden"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh area and empty events, and every command saves the original RTF
        // as its undo copy.
        dialogs.forget();
        VerbatimTextArea area(events, rtf);
        c.run(area);
        EXPECT_EQ(events, c.events) << c.command;
        EXPECT_EQ(area.undoCopy(), rtf) << c.command;
    }
}

TEST_F(TextCommandTest, AResultThatCannotBeShownLeavesTheAreaAndItsUndoCopy) {
    // Each text holds a closing tag without its opening tag, so showing the result fails and no
    // case records a set.
    const test::ShownMessage cannotShow{"The result could not be shown: the text holds a closing "
                                        "tag without its opening tag.",
                                        "Zivureduv"};
    const struct {
        const char* command;
        std::string rtf;
        std::function<std::optional<std::string>(TextArea&)> run;
        Events events;
    } cases[] = {
        {"shuffle",
         "{\\rtf1 one two </font> three}",
         [&](TextArea& area) {
             return runShuffle(area, dialogs, generator, ShuffleMode::Words, 1);
         },
         {"scroll", "wait hidden", "message"}},
        {"shuffle inside sentences",
         "{\\rtf1 Keep a</span>b here. And there.}",
         [&](TextArea& area) {
             return runShuffle(area, dialogs, generator, ShuffleMode::InsideSentences, 1);
         },
         {"scroll", "wait hidden", "message"}},
        {"stats",
         "{\\rtf1 one two </font> three}",
         [&](TextArea& area) {
             return runWordStatistics(area, dialogs, StatisticsForm::WordsOnly, false);
         },
         {"message"}},
        {"shred",
         "{\\rtf1 one </span>}",
         [&](TextArea& area) { return runShredder(area, dialogs, FragmentType::Prefix, 7); },
         {"scroll", "wait hidden", "message"}},
    };
    for (const auto& c : cases) {
        dialogs.forget();
        VerbatimTextArea area(events, c.rtf);
        area.undoCopy() = "earlier";
        // A failed display gives no result, keeps the area's RTF as it was and leaves the earlier
        // undo copy in place.
        EXPECT_EQ(c.run(area), std::nullopt) << c.command;
        EXPECT_EQ(events, c.events) << c.command;
        EXPECT_EQ(dialogs.messages, std::vector<test::ShownMessage>{cannotShow}) << c.command;
        EXPECT_EQ(area.rtf(), c.rtf) << c.command;
        EXPECT_EQ(area.undoCopy(), "earlier") << c.command;
    }
}

// However far a command got before memory ran out, the area and its undo copy stay as they
// were and the command says why.
TEST_F(TextCommandTest, RunningOutOfMemoryLeavesTheAreaAndItsUndoCopy) {
    const std::string rtf = "{\\rtf1 one two three four five six seven}";
    const test::ShownMessage outOfMemory{"Not enough memory for this text.", "Not Enough Memory"};
    const struct {
        const char* shown;
        FinishEditOrder finish;
        Events events;
    } cases[] = {
        {"finishing after the display",
         FinishEditOrder::AfterDisplay,
         {"scroll", "wait hidden", "message"}},
        {"finishing before the display",
         FinishEditOrder::BeforeDisplay,
         {"scroll", "wait hidden", "message"}},
        {"never finishing", FinishEditOrder::Never, {"message"}},
    };
    for (const auto& c : cases) {
        dialogs.forget();
        VerbatimTextArea area(events, rtf);
        area.undoCopy() = "earlier";
        TextCommandFrame frame;
        frame.finishEdit = c.finish;
        // The recorded events depend only on finishEdit: AfterDisplay and BeforeDisplay both
        // scroll and wait before the message, while Never shows the message alone.
        const auto result = runTextCommand(
            area, dialogs, frame,
            [](std::string_view) -> std::optional<std::string> { throw std::bad_alloc(); });
        EXPECT_EQ(result, std::nullopt) << c.shown;
        EXPECT_EQ(events, c.events) << c.shown;
        EXPECT_EQ(dialogs.messages, std::vector<test::ShownMessage>{outOfMemory}) << c.shown;
        EXPECT_EQ(area.rtf(), rtf) << c.shown;
        EXPECT_EQ(area.undoCopy(), "earlier") << c.shown;
    }
}

TEST_F(TextCommandTest, FrameWithoutUndoOrPlainTextLeavesBoth) {
    VerbatimTextArea area(events, "{\\rtf1 kept text here}");
    area.undoCopy() = "earlier";
    TextCommandFrame frame;
    // With no undo copy saved and no plain text read, the body gets an empty view and the earlier
    // undo copy stays.
    frame.savesUndo = false;
    frame.readsPlainText = false;
    // Collapsing turns each run of spaces in the body's result into one: "a   b  " becomes "a b ".
    frame.collapsesSpaces = true;
    std::string seen = "not called";
    const auto result = runTextCommand(area, dialogs, frame, [&](std::string_view plainText) {
        seen = plainText;
        return std::string("a   b  ");
    });
    EXPECT_EQ(seen, "");
    EXPECT_EQ(result, "a b ");
    EXPECT_EQ(area.undoCopy(), "earlier");
}

TEST_F(TextCommandTest, UndoBeforeAnyCommandKeepsTheText) {
    MemoryTextArea area;
    area.setPlainText("typed by hand", CharFormat{});
    restoreUndo(area);
    EXPECT_EQ(plainTextOf(area), "typed by hand");
}

TEST_F(TextCommandTest, UndoBringsBackTheTextBeforeTheCommand) {
    MemoryTextArea area;
    CharFormat typewriter;
    typewriter.face = "Courier New";
    typewriter.sizeHalfPoints = 30;
    typewriter.bold = true;
    // Bold Courier New at 30 half-points, so the checks below can tell whether undo brings back
    // the formatting and not only the words.
    area.setPlainText("Cut the paper. Shuffle the snips!\nRead the poem?", typewriter);
    const std::string before = area.rtf();
    ASSERT_NE(before.find("\\b"), std::string::npos) << "the text starts out bold";
    const std::optional<std::string> result =
        runShuffle(area, dialogs, generator, ShuffleMode::InsideSentences, 1);
    ASSERT_TRUE(result);
    EXPECT_NE(area.rtf(), before);
    restoreUndo(area);
    EXPECT_EQ(area.rtf(), before);
    // A second undo gives the same text again: restoring does not swap back to the shuffled
    // result.
    restoreUndo(area);
    EXPECT_EQ(area.rtf(), before);
    // plainTextOf also takes an RTF string, so the restored words are checked against the saved
    // form.
    EXPECT_EQ(plainTextOf(area), plainTextOf(before));
}

TEST_F(TextCommandTest, ResultIsWhatTheAreaShows) {
    MemoryTextArea area;
    displayHtml(area, "the cat and the hat");
    const std::optional<std::string> result =
        runWordStatistics(area, dialogs, StatisticsForm::WordsOnly, true);
    // The returned result and the start of the area's text agree: "the" and "and" are gone from
    // both.
    EXPECT_EQ(result, "cat hat ");
    EXPECT_EQ(plainTextOf(area).substr(0, 7), "cat hat");
}

} // namespace
} // namespace zv
