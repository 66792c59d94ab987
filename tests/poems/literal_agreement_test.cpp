// The poems library against the literal poem builders, on the word database the build made.
#ifdef ZV_WORDS_DB

#include "literal_verse.h"
#include "poem_database_fixture.h"

#include "poems/haiku.h"
#include "poems/rhymed_verse.h"
#include "render/memory_text_area.h"

#include <gtest/gtest.h>

#include <random>

namespace zv {
namespace {

// Words as users write them: common and rare words, capitals, punctuation, digits, apostrophes,
// "par" inside words, line breaks and tabs, empty words, and words too long for one line.
std::string randomText(std::mt19937& random, int words) {
    static const char* const vocabulary[] = {"the",
                                             "cat",
                                             "sat",
                                             "upon",
                                             "a",
                                             "mat,",
                                             "And",
                                             "singing",
                                             "birds",
                                             "flew",
                                             "(over)",
                                             "o'er",
                                             "4ever",
                                             "apart",
                                             "Paris",
                                             "don't",
                                             "river.",
                                             "\"quoted\"",
                                             "night!",
                                             "dreaming",
                                             "into",
                                             "I",
                                             "beautiful",
                                             "extraordinarily",
                                             "rhythm",
                                             "strength",
                                             "banana",
                                             "moonlight",
                                             "whispering?",
                                             "wonderful",
                                             "x",
                                             "",
                                             "line\nbreak",
                                             "tab\there",
                                             "unbelievably",
                                             "responsibility"};
    // Every entry, the empty one included, is equally likely.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(vocabulary) - 1);
    std::string text;
    for (int i = 0; i < words; ++i)
        (text += vocabulary[pick(random)]) += ' ';
    return text;
}

// Each side gets its own database and state. The literal builder keeps its database open for a
// whole test, while the library's is opened anew before each build.
class LiteralAgreement : public ::testing::Test {
  protected:
    // Compares each PoemState field either builder writes, so agreement covers the syllable cache
    // and the rhyme bookkeeping as well as the HTML.
    void expectSameState(const PoemState& literalState) {
        EXPECT_EQ(state.syllableCache, literalState.syllableCache);
        EXPECT_EQ(state.rhymeGroupA, literalState.rhymeGroupA);
        EXPECT_EQ(state.rhymeGroupB, literalState.rhymeGroupB);
        EXPECT_EQ(state.stanzaEndWord, literalState.stanzaEndWord);
        EXPECT_EQ(state.secondEndWord, literalState.secondEndWord);
        EXPECT_EQ(state.rhymeSyllables, literalState.rhymeSyllables);
    }

    WordDatabase database;
    WordDatabase literalDatabase;
    RandomGenerator generator;
    PoemState state;
    test::RecordingDialogs dialogs;
    // The library side reaches its database, the built word database's path, the generator, the
    // state and the dialogs only through this context.
    PoemContext context{database, ZV_WORDS_DB, generator, state, dialogs};
    MemoryTextArea area;
};

TEST_F(LiteralAgreement, RhymedVerseDrawForDraw) {
    std::mt19937 random(2024);
    // Both line lengths are drawn from 5 to 10 beats, and the text from 1 to 180 words.
    std::uniform_int_distribution<int> beats(5, 10);
    std::uniform_int_distribution<int> length(1, 180);
    literalDatabase.open(ZV_WORDS_DB);
    PoemState literalState;
    for (int run = 0; run < 60; ++run) {
        const std::string text = randomText(random, length(random));
        const VerseSettings settings{beats(random), beats(random),
                                     run % 2 ? RhymeMode::Alternate : RhymeMode::Pairs};
        const VerseVariant& variant = run % 4 < 2 ? REGULAR_VERSE : MIXED_VERSE;
        // One seed feeds both generators, so any difference in draws shows up as a different poem
        // or a different next draw.
        const std::uint32_t seed = std::uint32_t(random());
        SCOPED_TRACE(text);
        SCOPED_TRACE(run);

        RandomGenerator literalGenerator;
        literalGenerator.srand(seed);
        const std::string want =
            literal::rhymedVerse(literalDatabase, literalGenerator, literalState, text,
                                 {settings.beats1, settings.beats2,
                                  settings.rhyme == RhymeMode::Alternate, variant.lineEnd});

        generator.srand(seed);
        database.open(ZV_WORDS_DB);
        EXPECT_EQ(buildRhymedVerse(area, context, text, settings, variant), want);
        // Equal next draws mean both sides used the same number of draws.
        EXPECT_EQ(generator.rand(), literalGenerator.rand());
        // Neither state is reset between runs, so groups and end words carried over from one poem
        // feed the next on both sides alike.
        expectSameState(literalState);
    }
    // Library-side database errors would have shown as dialogs, so none may occur.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LiteralAgreement, HaikuDrawForDraw) {
    std::mt19937 random(7);
    // Haiku texts run from 1 to 60 words, and each run gets a fresh seed from the same sequence.
    std::uniform_int_distribution<int> length(1, 60);
    literalDatabase.open(ZV_WORDS_DB);
    PoemState literalState;
    for (int run = 0; run < 30; ++run) {
        const std::string text = randomText(random, length(random));
        const std::uint32_t seed = std::uint32_t(random());
        SCOPED_TRACE(text);

        RandomGenerator literalGenerator;
        literalGenerator.srand(seed);
        const std::string want =
            literal::haiku(literalDatabase, literalGenerator, literalState, text);

        generator.srand(seed);
        database.open(ZV_WORDS_DB);
        EXPECT_EQ(buildHaiku(area, context, text), want);
        EXPECT_EQ(generator.rand(), literalGenerator.rand());
        expectSameState(literalState);
    }
}

} // namespace
} // namespace zv

#endif
