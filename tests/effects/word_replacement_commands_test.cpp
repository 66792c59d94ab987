/*
 * Checks the morph and swap commands through one fixture that loads a memory text area, seeds the
 * generator with 1 and clears the recorded dialogs before each run. Each test loops over both
 * commands. It checks the returned text, the dialog events and messages, the area's rich text and
 * its undo copy. The cases are short texts that stop with the minimum-word message, databases that
 * cannot be read, and replacements whose undo brings back the text as it was.
 */
#include "effects/morpher.h"
#include "effects/swapper.h"

#include "db/word_database.h"
#include "engine/text_area_operations.h"
#include "fixture_database.h"
#include "render/memory_text_area.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace zv {
namespace {

using Command = std::function<std::optional<std::string>(TextArea&, Dialogs&, RandomGenerator&,
                                                         const std::string&)>;

// Pairs a command with the name streamed into each failure message, so a failing loop pass shows
// which command it ran.
struct NamedCommand {
    const char* name;
    Command run;
};

// Both commands share one signature, so each test runs the same checks on both; the result cases
// pick them by index, 0 for morph and 1 for swap.
const NamedCommand COMMANDS[] = {{"morph", runMorph}, {"swap", runSwap}};

class WordReplacementCommandTest : public ::testing::Test {
  protected:
    // Resets all fixture state before each run, so loop passes in one test never see each other's
    // text, dialogs or draws. The undo copy is set to a marker unlike rtfBefore, so finding it
    // equal to rtfBefore afterwards proves the command wrote it.
    std::optional<std::string> run(const NamedCommand& command, const std::string& text,
                                   const std::string& databasePath) {
        area = MemoryTextArea();
        area.setPlainText(text);
        rtfBefore = area.rtf();
        area.undoCopy() = "{\\rtf1 an older undo copy}";
        dialogs.forget();
        // Reseeding with 1 on every run keeps the replacement words in the expected results the
        // same from run to run.
        generator.srand(1);
        return command.run(area, dialogs, generator, databasePath);
    }

    MemoryTextArea area;
    std::string rtfBefore;
    test::RecordingDialogs dialogs;
    RandomGenerator generator;
    test::ScratchFolder folder;
};

// Each short text must give no result, hide the wait dialog before the message, and leave the rich
// text unchanged while the undo copy holds the pre-run text, so the undo copy is taken before the
// word check.
TEST_F(WordReplacementCommandTest, FewerThanTwoWordsStopWithTheMessageAfterTheUndoCopy) {
    for (const NamedCommand& command : COMMANDS) {
        for (const char* text : {"", "hello", "cat\ncat", "  \t \n  "}) {
            EXPECT_EQ(run(command, text, test::fixtureDatabasePath()), std::nullopt)
                << command.name;
            EXPECT_EQ(dialogs.events, (std::vector<std::string>{"wait hidden", "message"}))
                << command.name;
            EXPECT_EQ(dialogs.messages,
                      (std::vector<test::ShownMessage>{
                          {"Not enough words in text area.", "MINIMUM WORD COUNT NOT MET"}}))
                << command.name;
            EXPECT_EQ(area.rtf(), rtfBefore) << command.name;
            EXPECT_EQ(area.undoCopy(), rtfBefore) << command.name;
        }
    }
}

// Three unreadable databases: a path that does not exist, a file of plain text that is not SQLite,
// and a database that WordDatabase creates empty with CreateIfMissing.
TEST_F(WordReplacementCommandTest, ADatabaseThatCannotBeReadIsReportedAndTheTextStays) {
    const std::string missing = folder.file("missing.db");
    const std::string garbage = folder.file("garbage.db");
    std::ofstream(garbage) << "these bytes are not an SQLite database, not even its header";
    const std::string empty = folder.file("empty.db");
    WordDatabase().open(empty, WordDatabase::OpenMode::CreateIfMissing);
    for (const NamedCommand& command : COMMANDS) {
        for (const std::string& path : {missing, garbage, empty}) {
            EXPECT_EQ(run(command, "Hello cats", path), std::nullopt) << command.name << path;
            EXPECT_EQ(dialogs.events, (std::vector<std::string>{"wait hidden", "message"}))
                << command.name << path;
            ASSERT_EQ(dialogs.messages.size(), 1u) << command.name << path;
            const test::ShownMessage& shown = dialogs.messages[0];
            EXPECT_EQ(shown.caption, "db error");
            // The message only has to start with an SQLite error name or UNKNOWN_ERROR; rfind from
            // position 0 tests for a prefix.
            EXPECT_EQ(shown.text.rfind("SQLITE_", 0) == 0 ||
                          shown.text.rfind("UNKNOWN_ERROR", 0) == 0,
                      true)
                << shown.text;
            EXPECT_EQ(plainTextOf(area), "Hello cats") << command.name << path;
            EXPECT_EQ(area.undoCopy(), rtfBefore) << command.name << path;
        }
        // The missing path must still be absent after the runs, so neither command opened it in a
        // mode that creates the file.
        EXPECT_FALSE(std::filesystem::exists(missing)) << "no database is made in its place";
    }
}

TEST_F(WordReplacementCommandTest, ShowTheResultKeepingTheTextBeforeAsTheUndoCopy) {
    struct Case {
        const NamedCommand& command;
        const char* text;
        const char* result;
    };
    // The expected words come from the fixture database under seed 1, so a change to either
    // changes these strings.
    const Case cases[] = {
        {COMMANDS[0], "Hello  (cats)", "howdy  (felines) "},
        // The swap collapses runs of spaces.
        {COMMANDS[1], "Hello  (cats)   x", "nouns41 (pluralnouns18467) x "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.command, c.text, test::fixtureDatabasePath()), c.result);
        EXPECT_EQ(dialogs.events, std::vector<std::string>{"wait hidden"});
        EXPECT_EQ(area.undoCopy(), rtfBefore);
        // Undoing must bring back the exact original plain text, double spaces and brackets
        // included, from the undo copy taken before the run.
        restoreUndo(area);
        EXPECT_EQ(plainTextOf(area), c.text);
    }
}

} // namespace
} // namespace zv
