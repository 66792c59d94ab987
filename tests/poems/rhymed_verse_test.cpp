#include "poem_database_fixture.h"

#include "poems/haiku.h"
#include "poems/rhymed_verse.h"
#include "poems/verse_words.h"
#include "render/memory_text_area.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// 21 words of one syllable each, as estimated (none of them is in the database).
constexpr const char* ONE_SYLLABLE_WORDS =
    "red fox ran far and got lost in the big dark wood on a cold wet day but then sun out";

std::string poem(const std::string& lines) {
    return "<HTML><HEAD></HEAD><BODY><CENTER><BR><CENTER>" + lines + "</CENTER></BODY></HTML>";
}

class RhymedVerse : public test::PoemDatabaseTest {
  protected:
    // The builders close the database when they end.
    std::optional<std::string> build(const std::string& text, VerseSettings settings,
                                     const VerseVariant& variant = REGULAR_VERSE) {
        database.open(context.databasePath);
        return buildRhymedVerse(area, context, text, settings, variant);
    }

    std::optional<std::string> haiku(const std::string& mix) {
        database.open(context.databasePath);
        return buildHaiku(area, context, mix);
    }

    MemoryTextArea area;
};

TEST_F(RhymedVerse, CoupletsOfSevenBeats) {
    generator.srand(5);
    // Line 1: six words and "lost", which makes seven, is taken but not written; "in" is passed
    // over. Line 2: the rhyme "attack" counts two, four words, "on" is taken, a filler of one;
    // "a" is passed over. Line 3 ends the text and is not written.
    EXPECT_EQ(build(ONE_SYLLABLE_WORDS, {7, 7, RhymeMode::Pairs}),
              poem("Red fox ran far and got cat<BR>The big dark wood cat attack<BR><BR>"));
    EXPECT_EQ(state.stanzaEndWord, "cat");
    EXPECT_EQ(state.rhymeGroupA, "1");
    EXPECT_EQ(state.rhymeSyllables, 2);
    // One draw for each end word, rhyme and filler: the text is read nowhere else.
    RandomGenerator expected = afterDraws(5, 4);
    EXPECT_EQ(generator.rand(), expected.rand());
    EXPECT_FALSE(database.isOpen());
    EXPECT_EQ(dialogs.count("wait hidden"), 1);
}

TEST_F(RhymedVerse, ShownInTheAreaOneLinePerBreak) {
    build(ONE_SYLLABLE_WORDS, {7, 7, RhymeMode::Pairs}, MIXED_VERSE);
    // A break opens the poem; the mixed kinds write a space before each break, which shows
    // where it follows a word.
    EXPECT_EQ(area.displayLines(),
              (std::vector<std::string>{"\v", "Red fox ran far and got cat \v",
                                        "The big dark wood cat attack \v", "\v", ""}));
}

TEST_F(RhymedVerse, LineLengthsFollowTheBeats) {
    // Beats 5, then 6 with the rhyme "attack" (2) counted first.
    EXPECT_EQ(build(ONE_SYLLABLE_WORDS, {5, 6, RhymeMode::Pairs}),
              poem("Red fox ran far cat<BR>Lost in the cat attack<BR><BR>"
                   "Wood on a cold cat<BR>But then sun cat attack<BR><BR>"));
}

TEST_F(RhymedVerse, AWordThatReachesTheBeatsAloneIsTakenButNotWritten) {
    // "responsibility" has six syllables in the database and ends a line of six alone. Its
    // rhyme, "responsibility" again, fills a line of five by itself, so the filler is drawn for
    // 5 - 6 syllables and not found: nothing stands in its place. "red" and "fox" begin a line
    // that the text ends.
    EXPECT_EQ(build("responsibility and bananabananabanana red fox", {6, 5, RhymeMode::Pairs}),
              poem("responsibility<BR>responsibility<BR><BR>"));
    // No word has ten syllables: the end word is not found and group 30 rhymes with nothing, so
    // the rhyme falls back on the stand-in NOTFOUND itself, which no word ends like; neither is
    // written. The rhyme's syllables are the last rhyme's (6, from the poem before), so "red"
    // completes the seven beats.
    EXPECT_EQ(build("bananabananabananabanana and red fox", {10, 7, RhymeMode::Pairs}),
              poem("<BR>cat <BR><BR>"));
    EXPECT_EQ(state.stanzaEndWord, "NOTFOUND");
}

TEST_F(RhymedVerse, ATextEndingInsideALineMakesItLonger) {
    // Line 1 has eight words, line 2 only "the big dark wood", so its filler counts the last
    // word again: "attack" (2) + 4 + "attack" (2) is eight beats.
    EXPECT_EQ(build("red fox ran far and got lost in the big dark wood", {7, 7, RhymeMode::Pairs}),
              poem("Red fox ran far and got cat<BR>The big dark wood attack attack<BR><BR>"));
    // A text that ends after a first line leaves that line out.
    EXPECT_EQ(build("red fox ran far and got lost in", {7, 7, RhymeMode::Pairs}), poem(""));
}

TEST_F(RhymedVerse, AlternateRhymeCompletesEachQuatrain) {
    // One word: line 1 is "Red" and a word of five; line 2 a word of five alone (slot B); the
    // rhyme "inconceivable" fills lines 3 and 4 and leaves a filler of 0 syllables.
    EXPECT_EQ(build("red", {5, 5, RhymeMode::Alternate}),
              poem("Red inconceivable<BR>inconceivable<BR>"
                   "inconceivable<BR>inconceivable<BR><BR>"));
    EXPECT_EQ(state.stanzaEndWord, "inconceivable");
    EXPECT_EQ(state.secondEndWord, "inconceivable");
}

TEST_F(RhymedVerse, AlternateRhymeRhymesLines1And3And2And4) {
    EXPECT_EQ(build(ONE_SYLLABLE_WORDS, {5, 6, RhymeMode::Alternate}),
              poem("Red fox ran far cat<BR>Got lost in the big cat<BR>"
                   "Wood on cat attack<BR>Cold wet day cat attack<BR><BR>"
                   "Sun out everybody<BR>responsibility<BR>"
                   "cat everybody<BR>responsibility<BR><BR>"));
}

TEST_F(RhymedVerse, FailuresShowTheirMessageAndLeaveTheArea) {
    database.open(context.databasePath);
    database.runStatement("DROP TABLE syllcounts");
    database.close();
    area.setPlainText("before");
    const struct {
        RhymeMode rhyme;
        VerseVariant variant;
        const char* text;
    } cases[] = {
        {RhymeMode::Pairs, REGULAR_VERSE,
         "Can't process requset.\nThe text might contain weird codes!"},
        {RhymeMode::Alternate, REGULAR_VERSE,
         "Can't process requset.\nThe text might contain weird codes!"},
        {RhymeMode::Pairs, MIXED_VERSE,
         "Can't process requset.\nThe text might contain weird codes!"},
        {RhymeMode::Alternate, MIXED_VERSE, "1"}, // the stage: loading the syllable counts
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        EXPECT_EQ(build(ONE_SYLLABLE_WORDS, {7, 7, c.rhyme}, c.variant), std::nullopt);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, c.text);
        EXPECT_EQ(dialogs.messages[0].caption, "CAN'T HANDLE IT!");
        EXPECT_EQ(area.displayLines(), std::vector<std::string>{"before"});
        EXPECT_FALSE(database.isOpen());
    }
    EXPECT_EQ(dialogs.count("wait hidden"), 4);
}

TEST_F(RhymedVerse, ReadsOnlyTheFirst800Characters) {
    std::string text(790, 'x');
    text += " red fox ran far and got lost in the big dark wood";
    // Cut at 800 characters the text is the word of x, "red", "fox" and "r": one unfinished
    // first line, which is left out. Read whole, it would make a couplet.
    EXPECT_EQ(build(text, {5, 5, RhymeMode::Pairs}), poem(""));
}

using Haiku = RhymedVerse;

TEST_F(Haiku, ThreeLinesOfFiveSevenFive) {
    EXPECT_EQ(haiku(ONE_SYLLABLE_WORDS),
              poem("Red fox ran far cat <BR>Lost in the big dark wood cat <BR>"
                   "Cold wet day but cat <BR>"));
    EXPECT_EQ(state.stanzaEndWord, "cat");
}

TEST_F(Haiku, AMixThatRunsOutGivesFewerLines) {
    EXPECT_EQ(haiku("red fox ran far and got lost in the"),
              poem("Red fox ran far cat <BR>Lost in the inconceivable <BR>"));
}

TEST_F(Haiku, AFirstWordOfSixSyllablesLeavesADatabaseWordAlone) {
    EXPECT_EQ(haiku("responsibility skipped red fox ran far and got"),
              poem("inconceivable <BR>Red fox ran far and got attack <BR>"));
}

} // namespace
} // namespace zv
