// The author text fill on a copy of the real word database.
#include "fill_fixture.h"

#include "engine/text_area_operations.h"
#include "fill/author_text_fill.h"
#include "fill/classic_authors.h"

namespace zv::test {
namespace {

// Builds the expected author fill independently, from the plain generator and direct queries on
// the database copy, so that each test can compare the program's output with it exactly.
class AuthorTextFillTest : public FillFixture {
  protected:
    // 150 samples of the author's range, each followed by a space, runs of spaces collapsed.
    std::string expectedSamples(unsigned seed, int start, int end) {
        // Seeding with the same value as the program's generator assumes that the fill makes
        // exactly one draw per sample and makes them in this order.
        PlainGenerator draws(seed);
        std::string samples;
        // Each sample ID is start + reduced(end - start). For example, with start 1000, end 1500
        // and a draw of 32767, subtraction stops at 267, giving ID 1267. An ID with no row adds an
        // empty sample and its space.
        for (int i = 0; i < 150; ++i)
            samples += firstField("SELECT TEXTSAMPLE FROM authortext WHERE ID = " +
                                  std::to_string(start + draws.reduced(end - start))) +
                       " ";
        // A space is dropped when the next character is also a space, so each run keeps only its
        // last space. For example, "a  b " becomes "a b ", and the final separator survives.
        std::string collapsed;
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (!(samples[i] == ' ' && i + 1 < samples.size() && samples[i + 1] == ' '))
                collapsed += samples[i];
        return collapsed;
    }
};

// Checks the exact text, and also the shape the collapse promises. It also checks that the old
// rich text is kept for undo and that the wait dialog opens and closes once.
TEST_F(AuthorTextFillTest, Pours150SamplesOfTheAuthorWithSingleSpaces) {
    const std::string author = "Austen,Jane";
    const int start =
        std::stoi(firstField("SELECT STARTID FROM authornames WHERE AUNAME = ?", {author}));
    const int end =
        std::stoi(firstField("SELECT ENDID FROM authornames WHERE AUNAME = ?", {author}));
    // This seed must match the 42 passed to expectedSamples, or the two draw sequences diverge
    // from the first sample.
    generator.srand(42);
    const auto result = runAuthorTextFill(target(), generator, {author, "Select Wordbook"});
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, expectedSamples(42, start, end));
    EXPECT_EQ(result->find("  "), std::string::npos);
    EXPECT_EQ(result->back(), ' ');
    // With the character before the last one not being a space, the text ends in exactly one
    // space, even when the last samples were empty.
    EXPECT_NE(result->at(result->size() - 2), ' ');
    EXPECT_EQ(area.undoCopy(), oldRtf);
    EXPECT_EQ(dialogs.events, (std::vector<std::string>{"wait shown", "wait hidden"}));
}

TEST_F(AuthorTextFillTest, TheDrawIsReducedByTheRange) {
    // With start 1000 and end 1500, a draw of 32767 gives 1000 + (32767 - 65 x 500) = 1267.
    run("INSERT INTO authornames (AUNAME,STARTID,ENDID) VALUES('Test,Author',1000,1500)");
    // This is the first seed whose very first draw is 32767, so the first sample must be row 1267
    // of authortext.
    generator.srand(seedWithDraw(0, 32767));
    const std::string samples = *runAuthorTextFill(target(), generator, {"Test,Author", ""});
    const std::string first = firstField("SELECT TEXTSAMPLE FROM authortext WHERE ID = 1267");
    // If the row were empty, the prefix checks below would pass trivially.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(samples.rfind(expectedSamples(seedWithDraw(0, 32767), 1000, 1500), 0), 0u);
    // The comparison stops at the first double space, because the output collapses such runs and
    // would no longer match the raw sample past that point.
    EXPECT_EQ(samples.rfind(first.substr(0, first.find("  ")), 0), 0u);
}

TEST_F(AuthorTextFillTest, AtMostOneOfTheTwoChoicesRuns) {
    // This adds a one-word wordbook, so a wordbook fill begins with " wordbookword" and can be
    // told apart from an author fill.
    run("INSERT INTO wordbooks (BOOKNAME,TABLENAME) VALUES('mine','mine3')");
    run("CREATE TABLE mine3(ID integer primary key,WORD char(80))");
    run("INSERT INTO mine3 (WORD) VALUES('wordbookword')");
    const struct {
        AuthorChoice choice;
        // The cases show that both "Select Author" and an empty string mean no author, that an
        // author wins when both are set, and that a one-character author is ignored.
        const char* poured; // "author", "wordbook" or "" for nothing
    } cases[] = {
        {{"Select Author", "Select Wordbook"}, ""},
        {{"", ""}, ""}, // the dialog was cancelled
        {{"Homer", "Select Wordbook"}, "author"},
        {{"Select Author", "mine"}, "wordbook"},
        {{"", "mine"}, "wordbook"},
        {{"Homer", "mine"}, "author"},
        {{"X", "mine"}, "wordbook"}, // one character is no author
    };
    for (const auto& c : cases) {
        const auto result = runAuthorTextFill(target(), generator, c.choice);
        // A missing result counts as nothing poured. Any other output is classed by its prefix.
        const std::string poured =
            !result ? "" : (result->rfind(" wordbookword", 0) == 0 ? "wordbook" : "author");
        EXPECT_EQ(poured, c.poured) << c.choice.author << " / " << c.choice.wordbook;
    }
}

TEST_F(AuthorTextFillTest, AnAuthorWithoutARowOrWithAnEmptyRangeFillsNothing) {
    // These two rows give ranges with start equal to end and start above end, neither of which may
    // yield samples.
    run("INSERT INTO authornames (AUNAME,STARTID,ENDID) VALUES('Empty,Range',500,500)");
    run("INSERT INTO authornames (AUNAME,STARTID,ENDID) VALUES('Backwards,Range',600,500)");
    for (const char* author : {"Nobody,Known", "Empty,Range", "Backwards,Range"}) {
        // The events are cleared for each author, so the expected wait pair is checked per run and
        // not accumulated.
        dialogs.events.clear();
        EXPECT_FALSE(runAuthorTextFill(target(), generator, {author, ""})) << author;
        EXPECT_TRUE(areaUnchanged()) << author;
        EXPECT_EQ(dialogs.events, (std::vector<std::string>{"wait shown", "wait hidden"}));
    }
    // These cases return nothing without any message, unlike a failed lookup.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AuthorTextFillTest, AFailedAuthorLookupIsReportedAndLeavesTheArea) {
    // Dropping authornames makes the start and end lookup itself fail.
    run("DROP TABLE authornames");
    EXPECT_FALSE(runAuthorTextFill(target(), generator, {"Homer", ""}));
    EXPECT_EQ(dialogs.messages,
              (std::vector<RecordingDialogs::Message>{{"Zivureduv database error", "db error"}}));
    // The message comes after the wait dialog is hidden, and the area is left as it was.
    EXPECT_EQ(dialogs.events, (std::vector<std::string>{"wait shown", "wait hidden", "message"}));
    EXPECT_TRUE(areaUnchanged());
}

TEST_F(AuthorTextFillTest, FailedSampleLookupsAreShownOnlyInATrackWindow) {
    // With authortext gone, every one of the 150 sample lookups fails.
    run("DROP TABLE authortext");
    const std::string silent =
        *runAuthorTextFill(target(LookupErrors::Silent), generator, {"Homer", ""});
    // The 150 empty samples each add a space, and the collapse reduces them to this single space.
    EXPECT_EQ(silent, " ");
    EXPECT_TRUE(dialogs.messages.empty());
    runAuthorTextFill(target(LookupErrors::Shown), generator, {"Homer", ""});
    // In a window that shows lookup errors, there is one message per failed sample.
    EXPECT_EQ(dialogs.messages.size(), 150u);
}

TEST_F(AuthorTextFillTest, EveryListedAuthorHasSamples) {
    // The table must hold exactly 49 author rows.
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM authornames"), "49");
    for (const char* author : CLASSIC_AUTHORS) {
        // The name is bound and compared exactly, so the listed spelling, including its comma,
        // must match the stored one.
        EXPECT_EQ(firstField("SELECT AUNAME FROM authornames WHERE AUNAME = ?", {author}), author);
        const auto samples = runAuthorTextFill(target(), generator, {author, "Select Wordbook"});
        ASSERT_TRUE(samples) << author;
        // More than 150 characters rules out a fill of empty samples, which would collapse to a
        // single space.
        EXPECT_GT(samples->size(), 150u) << author;
    }
}

} // namespace
} // namespace zv::test
