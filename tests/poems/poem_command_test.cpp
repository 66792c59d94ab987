/*
 * Checks runPoemCommand for every poem kind, using a MemoryTextArea and the fixture database. It
 * looks at the HTML returned, the area's rich text and undo copy, and whether the database is
 * closed afterwards. It also checks the dialogs for too little text, a missing database and a
 * failed build, and how poemKindOf maps menu indexes to kinds.
 */
#include "poem_database_fixture.h"

#include "engine/text_area_operations.h"
#include "poems/poem_command.h"
#include "render/memory_text_area.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv {
namespace {

// The dialog text is compared character for character.
const std::string FAILURE_TEXT = "Can't process requset.\nThe text might contain weird codes!";

class PoemCommand : public test::PoemDatabaseTest {
  protected:
    // Defaults to default verse settings with no length check.
    std::optional<std::string> run(PoemKind kind, VerseSettings verse = {},
                                   bool checksTextLength = false) {
        return runPoemCommand(area, context, {kind, verse, checksTextLength});
    }
    void setText(const std::string& text) {
        area.setPlainText(text);
        // The rich text is recorded before each command so that tests can tell whether the area or
        // its undo copy changed.
        before = area.rtf();
    }
    int countOf(const std::string& html, const std::string& part) {
        int count = 0;
        // The search restarts one character past each find, so overlapping matches are counted
        // too.
        for (auto at = html.find(part); at != std::string::npos; at = html.find(part, at + 1))
            ++count;
        return count;
    }

    MemoryTextArea area;
    std::string before;
};

TEST_F(PoemCommand, EveryKindReplacesTheTextAndKeepsItForUndo) {
    const struct {
        PoemKind kind;
        const char* sampleWord; // a word of the samples the kind mixes in
        const char* lineEnd;
    } cases[] = {
        {PoemKind::Regular, nullptr, "<BR>"},
        {PoemKind::Zadazovaz, "thee", " <BR>"},
        {PoemKind::Nonsense, "zork", " <BR>"},
        {PoemKind::Haiku, "Quill", " <BR>"}, // it begins the second line
    };
    for (const auto& c : cases) {
        setText("red fox ran far and got lost in the big dark wood on a cold wet day");
        area.undoCopy() = "older";
        const std::optional<std::string> html = run(c.kind);
        ASSERT_TRUE(html) << int(c.kind);
        EXPECT_NE(html->find("Red fox ran"), std::string::npos) << *html;
        // "cat" is the first one-syllable word with a rhyme group, so a line one syllable short
        // ends on it. Only the Regular poem puts "<BR>" right after the word; the other kinds
        // leave a space first.
        EXPECT_NE(html->find(std::string("cat") + c.lineEnd), std::string::npos) << *html;
        if (c.sampleWord) {
            EXPECT_NE(html->find(c.sampleWord), std::string::npos) << *html;
        }
        EXPECT_NE(area.rtf(), before);
        // A successful command replaces the old undo copy with the text as it stood before.
        EXPECT_EQ(area.undoCopy(), before) << int(c.kind);
        // The command closes the database it opened.
        EXPECT_FALSE(database.isOpen());
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PoemCommand, MixesInterleaveTheSamples) {
    setText("one two three four five six seven eight nine");
    // Three words of the text, three of the phrases; the builder drops "par" and capitalises.
    const std::optional<std::string> zadazovaz = run(PoemKind::Zadazovaz);
    ASSERT_TRUE(zadazovaz);
    EXPECT_NE(zadazovaz->find("One two three thee olde thee cat"), std::string::npos) << *zadazovaz;
    // Three words of the text, one nonsense word; "five" counts two.
    setText("one two three four five six seven eight nine");
    const std::optional<std::string> nonsense = run(PoemKind::Nonsense);
    ASSERT_TRUE(nonsense);
    EXPECT_NE(nonsense->find("One two three zork four attack"), std::string::npos) << *nonsense;
}

TEST_F(PoemCommand, NonsenseOnAlmostNoTextTakesAuthorSamples) {
    setText("Hi");
    const std::optional<std::string> html = run(PoemKind::Nonsense);
    ASSERT_TRUE(html);
    EXPECT_NE(html->find("Quill ink quill zork"), std::string::npos) << *html;
    // With text this short only the author samples appear, yet undo still brings back the original
    // text.
    EXPECT_EQ(html->find("Hi"), std::string::npos);
    restoreUndo(area);
    EXPECT_EQ(plainTextOf(area), "Hi");
}

TEST_F(PoemCommand, HaikuHasThreeLinesWhateverTheSettings) {
    setText("red fox ran far and got lost in the big dark wood on a cold wet day but then sun out "
            "again and again");
    for (VerseSettings verse :
         {VerseSettings{5, 5, RhymeMode::Pairs}, VerseSettings{10, 9, RhymeMode::Alternate}}) {
        const std::optional<std::string> html = run(PoemKind::Haiku, verse);
        ASSERT_TRUE(html);
        // The haiku settles at three lines whatever the beats or the rhyme mode.
        EXPECT_EQ(countOf(*html, "<BR>"), 4) << *html; // the opening break and three lines
    }
}

TEST_F(PoemCommand, RegularChecksTheRichTextLengthInTheWindowOnly) {
    setText("");
    ASSERT_LT(before.size(), REGULAR_POEM_MIN_RTF_LENGTH);
    area.undoCopy() = "older";
    EXPECT_EQ(run(PoemKind::Regular, {}, true), std::nullopt);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Not enough words in text area.");
    EXPECT_EQ(dialogs.messages[0].caption, "MINIMUM WORD COUNT NOT MET");
    // Besides the message, the command hides the wait dialog exactly once.
    EXPECT_EQ(dialogs.count("wait hidden"), 1);
    EXPECT_EQ(area.rtf(), before);
    // A refused poem touches neither the text nor the undo copy.
    EXPECT_EQ(area.undoCopy(), "older");
    // The other kinds, and the Regular poem without the check, build from the empty text alone.
    for (PoemKind kind : {PoemKind::Zadazovaz, PoemKind::Nonsense, PoemKind::Haiku})
        EXPECT_TRUE(run(kind, {}, true)) << int(kind);
    EXPECT_TRUE(run(PoemKind::Regular, {}, false));
}

TEST_F(PoemCommand, AMissingDatabaseIsADatabaseError) {
    // The path points at a file that does not exist, so opening it fails for every kind.
    context.databasePath = folder.file("missing.db");
    for (PoemKind kind :
         {PoemKind::Regular, PoemKind::Zadazovaz, PoemKind::Nonsense, PoemKind::Haiku}) {
        dialogs.messages.clear();
        setText("red fox ran far and got lost in the big dark wood");
        area.undoCopy() = "older";
        EXPECT_EQ(run(kind), std::nullopt);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].caption, "db error");
        EXPECT_NE(dialogs.messages[0].text.find("SQLITE_CANTOPEN[14]"), std::string::npos)
            << dialogs.messages[0].text;
        EXPECT_EQ(area.rtf(), before);
        // Failing to open the database leaves both the text and the older undo copy as they were.
        EXPECT_EQ(area.undoCopy(), "older");
    }
}

TEST_F(PoemCommand, AFailedPoemStillLeavesTheTextForUndo) {
    database.open(context.databasePath);
    database.runStatement("DROP TABLE syllcounts");
    // Dropping the syllable table in the file makes every build fail once the command opens the
    // database.
    database.close();
    const struct {
        PoemKind kind;
        RhymeMode rhyme;
        std::string message;
    } cases[] = {
        {PoemKind::Regular, RhymeMode::Alternate, FAILURE_TEXT},
        {PoemKind::Zadazovaz, RhymeMode::Pairs, FAILURE_TEXT},
        {PoemKind::Nonsense, RhymeMode::Alternate, "1"},
        {PoemKind::Haiku, RhymeMode::Alternate, FAILURE_TEXT},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        setText("red fox ran far and got lost in the big dark wood");
        EXPECT_EQ(run(c.kind, {7, 7, c.rhyme}), std::nullopt);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // Nonsense shows "1" instead of the shared failure text, but under the same caption.
        EXPECT_EQ(dialogs.messages[0].text, c.message);
        EXPECT_EQ(dialogs.messages[0].caption, "CAN'T HANDLE IT!");
        EXPECT_EQ(area.rtf(), before);
        // Unlike a missing database, a build that fails has already copied the text for undo, yet
        // leaves the text itself unchanged.
        EXPECT_EQ(area.undoCopy(), before);
    }
}

TEST(PoemKindOf, OtherIndexesBuildTheRegularPoem) {
    EXPECT_EQ(poemKindOf(1), PoemKind::Zadazovaz);
    EXPECT_EQ(poemKindOf(2), PoemKind::Nonsense);
    EXPECT_EQ(poemKindOf(3), PoemKind::Haiku);
    for (int index : {0, -1, 4})
        EXPECT_EQ(poemKindOf(index), PoemKind::Regular) << index;
}

} // namespace
} // namespace zv
