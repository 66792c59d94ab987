// The "lyric" button: the poem of the kind, beats and rhyme chosen in the ZODAVEDEZ group, built
// on the word database in the program's home folder.
#include "main_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "db/word_database.h"
#include "db/word_schema.h"
#include "engine/text_area_operations.h"
#include "poems/poem_command.h"
#include "render/memory_text_area.h"

#include <QComboBox>
#include <QFile>

namespace zv {
namespace {

// A long passage of plain prose, long enough for the poem engine to draw its words from; every
// case starts from it, and undo must bring it back exactly.
const char* const SAMPLE =
    "The wind blew the dust along the street and the old man walked slowly toward the river "
    "where the boats lay quiet in the grey water. He thought of the summer long ago when the "
    "fields were green and the children ran laughing through the tall grass.";

// Adds the word database path and a second poem state, so the window's poem can be compared with
// one the engine builds on its own.
class PoemCommandTest : public MainWindowTest {
  protected:
    // The database lives in the test's home folder as words54.db; it exists only when a test links
    // or creates it, and the last test checks that the lyric command does not make it.
    QString databaseFile() const { return home_.path() + "/words54.db"; }
    // Links the shipped database into the home folder instead of copying it; a failed link ends
    // only this helper, and the test then reports the failure.
    void useShippedDatabase() {
        ASSERT_TRUE(QFile::link(QString(ZV_DATA_DIR) + "/words54.db", databaseFile()));
    }

    // The poem the engine builds on an area of its own from the window's present text, with a
    // poem state that has seen the same poems as the window's.
    std::string expectedPoem(const PoemSettings& settings, std::uint32_t seed) {
        // The reference area gets the window's present text through its RTF, so both areas start
        // from the same formatted text.
        MemoryTextArea reference;
        reference.setRtf(area().rtf());
        // Its own quiet dialogs keep any reference messages out of the window's fake dialogs,
        // whose messages the test requires to be empty.
        FakeDialogs quiet;
        WordDatabase database;
        RandomGenerator generator;
        // Seeded with the same value the test then gives the window's generator, so both runs draw
        // the same random numbers.
        generator.srand(seed);
        // The context shares referenceState_, which lives across calls, so on the n-th case the
        // reference state has seen the same n-1 poems as the window's state.
        PoemContext context{database, databaseFile().toStdString(), generator, referenceState_,
                            quiet};
        runPoemCommand(reference, context, settings);
        return plainTextOf(reference);
    }

    // Kept for the fixture's life so it advances in step with the window's own poem state across
    // the loop's cases.
    PoemState referenceState_;
};

TEST_F(PoemCommandTest, LyricBuildsTheChosenKindWithTheChosenBeatsAndRhyme) {
    useShippedDatabase();
    // Each case holds the combo indices and rhyme radio to set, then the settings the engine is
    // expected to receive. The beats indices read as index plus five: 0 gives 5, 2 gives 7, 5
    // gives 10, and a cleared combo (-1) is expected as 4 beats and the Regular kind. The Haiku
    // case leaves its beat settings default.
    const struct {
        int kindIndex;
        int beats1Index;
        int beats2Index;
        int rhymeButton;
        PoemSettings settings;
    } cases[] = {
        {0, 2, 2, ids::RHYME_PAIRS, {PoemKind::Regular, {7, 7, RhymeMode::Pairs}, false}},
        {0, 0, 5, ids::RHYME_ALTERNATE, {PoemKind::Regular, {5, 10, RhymeMode::Alternate}, false}},
        {1, 3, 1, ids::RHYME_PAIRS, {PoemKind::Zadazovaz, {8, 6, RhymeMode::Pairs}, false}},
        {2, 4, 4, ids::RHYME_ALTERNATE, {PoemKind::Nonsense, {9, 9, RhymeMode::Alternate}, false}},
        {3, 2, 2, ids::RHYME_PAIRS, {PoemKind::Haiku, {}, false}},
        {-1, -1, 2, ids::RHYME_PAIRS, {PoemKind::Regular, {4, 7, RhymeMode::Pairs}, false}},
    };
    // Each case pre-increments the seed, so the six cases run with seeds 41 to 46.
    std::uint32_t seed = 40;
    for (const auto& c : cases) {
        // Packs the three indices into one number for failure output: the case {1, 3, 1} traces as
        // 131, the cleared case {-1, -1, 2} as -108.
        SCOPED_TRACE(c.kindIndex * 100 + c.beats1Index * 10 + c.beats2Index);
        setText(SAMPLE);
        control<QComboBox>(ids::POEM_KIND)->setCurrentIndex(c.kindIndex);
        control<QComboBox>(ids::BEATS_LINE1)->setCurrentIndex(c.beats1Index);
        control<QComboBox>(ids::BEATS_LINE2)->setCurrentIndex(c.beats2Index);
        // Checking one radio of the exclusive rhyme group unchecks the other, so no explicit
        // uncheck is needed.
        control<QAbstractButton>(c.rhymeButton)->setChecked(true);
        // The reference poem is built before the window's command, from the same text, settings
        // and seed.
        const std::string want = expectedPoem(c.settings, ++seed);
        generator_.srand(seed);
        form().runCommand(ids::LYRIC);
        EXPECT_EQ(plainTextOf(area()), want);
        // The poem must differ from the sample, so a command that left the text alone cannot pass
        // by matching a reference that also did nothing.
        EXPECT_NE(text(), SAMPLE);
        form().runCommand(ids::UNDO);
        EXPECT_EQ(text(), SAMPLE);
    }
    // Across all six cases the window must not have shown a single message.
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(PoemCommandTest, RhymeRadiosExcludeEachOther) {
    auto* pairs = control<QAbstractButton>(ids::RHYME_PAIRS);
    auto* alternate = control<QAbstractButton>(ids::RHYME_ALTERNATE);
    // ASSERT stops the test before the group comparison if the radios have no group at all, where
    // two null groups would compare equal.
    ASSERT_TRUE(pairs->group());
    EXPECT_EQ(pairs->group(), alternate->group());
    EXPECT_TRUE(pairs->isChecked());
    alternate->click();
    EXPECT_FALSE(pairs->isChecked());
    pairs->click();
    EXPECT_FALSE(alternate->isChecked());
}

TEST_F(PoemCommandTest, AFailedPoemShowsItsMessageAndUndoBringsTheTextBack) {
    {
        WordDatabase database;
        // No shipped database is linked here, so the file is made fresh with the schema, and
        // dropping syllcounts makes the poem command fail part way.
        database.open(databaseFile().toStdString(), WordDatabase::OpenMode::CreateIfMissing);
        createWordSchema(database);
        database.runStatement("DROP TABLE syllcounts");
    }
    setText(SAMPLE);
    form().runCommand(ids::LYRIC);
    // The message text and caption must match character for character.
    EXPECT_EQ(
        dialogs().messages,
        (std::vector<FakeDialogs::Message>{
            {"Can't process requset.\nThe text might contain weird codes!", "CAN'T HANDLE IT!"}}));
    EXPECT_EQ(text(), SAMPLE);
    // Even on the failure path the wait indicator ends hidden.
    EXPECT_EQ(dialogs().events.back(), "wait hidden");
    setText("changed by hand");
    // Undo after a hand edit must bring back the text as it stood when the lyric command ran.
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), SAMPLE);
}

// No database is linked; the Haiku kind is chosen, and the command must report a "db error", leave
// the text alone and not create the database file.
TEST_F(PoemCommandTest, WithoutTheDatabaseTheCommandSaysSo) {
    setText(SAMPLE);
    control<QComboBox>(ids::POEM_KIND)->setCurrentIndex(3);
    form().runCommand(ids::LYRIC);
    ASSERT_EQ(dialogs().messages.size(), 1u);
    EXPECT_EQ(dialogs().messages[0].caption, "db error");
    EXPECT_EQ(text(), SAMPLE);
    EXPECT_FALSE(QFile::exists(databaseFile()));
}

} // namespace
} // namespace zv
