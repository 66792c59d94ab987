// The indexed commands against the literal ones on random texts, settings and seeds.
#include "engine/shuffle.h"
#include "engine/text_model.h"
#include "engine/word_shredder.h"
#include "engine/word_statistics.h"
#include "literal_algorithms.h"
#include "random_texts.h"
#include "support/corpus_texts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zv {
namespace {

// Token counts run from an empty text up to several thousand, which covers the empty, single-token
// and large cases.
constexpr int TEXT_SIZES[] = {0, 1, 2, 7, 60, 400, 2600, 9000};

template <typename Check> void forRandomTexts(Check check) {
    std::mt19937 random(20261212);
    for (const int tokens : TEXT_SIZES) {
        // Larger texts get fewer samples to keep the run short: 12 samples up to 1000 tokens, 3
        // above 1000, and 1 above 5000, so 2600 tokens runs three times and 9000 once.
        for (int sample = 0; sample < (tokens > 5000 ? 1 : tokens > 1000 ? 3 : 12); ++sample) {
            const std::string text = testing::randomText(random, tokens);
            SCOPED_TRACE("tokens " + std::to_string(tokens) + ", sample " + std::to_string(sample));
            // The seed is drawn from the same engine right after the text, so the whole sequence
            // of texts and seeds follows from the one fixed starting seed.
            check(text, std::uint32_t(random()));
        }
    }
}

// Both generators start from one seed. Equal results alone could hide extra or missing draws, so
// the following draw is compared too.
TEST(IndexedCommands, ShuffleWordsDrawsAsTheLiteralShuffle) {
    forRandomTexts([](const std::string& text, std::uint32_t seed) {
        for (int snipSize = 1; snipSize <= 4; ++snipSize) {
            RandomGenerator fast, literal;
            fast.srand(seed);
            literal.srand(seed);
            ASSERT_EQ(shuffleWords(text, snipSize, fast),
                      literal::shuffleWords(text, snipSize, literal));
            ASSERT_EQ(fast.rand(), literal.rand()) << "a different number of draws";
        }
    });
}

// The words shuffle with the text split into its words once (the literal shuffle searches every
// word from the start, too slow for whole books): the fields between single spaces, empty words
// filling up the last snip, the snips put in order by the forward permutation.
std::string shuffleWordsOfSplitText(const std::string& text, int snipSize,
                                    RandomGenerator& generator) {
    // Starts with one empty word, so a leading space gives an empty first word, each space opens a
    // new word, and two spaces in a row leave an empty word between them.
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    // Rounds up: 7 words in snips of 3 make 3 snips, and the resize adds 2 empty words to fill the
    // last snip.
    const int snips = (int(words.size()) + snipSize - 1) / snipSize;
    words.resize(std::size_t(snips * snipSize));
    std::vector<int> order;
    for (int i = 0; i < snips; ++i)
        order.push_back(i);
    // Each place i swaps with one of the places from i onward, the same draws as the literal
    // snipOrder; stopping one place short means n snips take n - 1 draws.
    for (int i = 0; i + 1 < snips; ++i)
        std::swap(order[i], order[i + generator.rand() % (snips - i)]);
    std::string result;
    for (const int snip : order)
        for (int k = 0; k < snipSize; ++k)
            result += words[std::size_t(snip * snipSize + k)] + " ";
    return result;
}

// Whole books hold far more snips than one draw reaches (32768), which the random texts do not.
TEST(IndexedCommands, ShuffleWordsOfRealTextsDrawsAsSplittingThem) {
    // The seed is incremented before each run, so each text and snip size gets a new seed and both
    // generators get the same one.
    std::uint32_t seed = 20261213;
    for (const std::string& text : test::corpusTexts()) {
        for (int snipSize = 1; snipSize <= 4; ++snipSize) {
            RandomGenerator fast, split;
            fast.srand(++seed);
            split.srand(seed);
            ASSERT_EQ(shuffleWords(text, snipSize, fast),
                      shuffleWordsOfSplitText(text, snipSize, split))
                << text.substr(0, 60) << ", snip size " << snipSize;
            ASSERT_EQ(fast.rand(), split.rand()) << "a different number of draws";
        }
    }
}

TEST(IndexedCommands, ShuffleSentencesDrawsAsTheLiteralShuffle) {
    forRandomTexts([](const std::string& text, std::uint32_t seed) {
        RandomGenerator fast, literal;
        fast.srand(seed);
        literal.srand(seed);
        ASSERT_EQ(shuffleSentences(text, fast), literal::shuffleSentences(text, literal));
        ASSERT_EQ(fast.rand(), literal.rand()) << "a different number of draws";
    });
}

TEST(IndexedCommands, ShuffleInsideSentencesDrawsAsTheLiteralShuffle) {
    forRandomTexts([](const std::string& text, std::uint32_t seed) {
        RandomGenerator fast, literal;
        fast.srand(seed);
        literal.srand(seed);
        ASSERT_EQ(shuffleInsideSentences(text, fast),
                  literal::shuffleInsideSentences(text, literal));
        ASSERT_EQ(fast.rand(), literal.rand()) << "a different number of draws";
    });
}

// Statistics take no generator, so the seed is ignored and only the text, form and filter vary.
TEST(IndexedCommands, StatisticsCountAsThePairwiseScan) {
    forRandomTexts([](const std::string& text, std::uint32_t) {
        for (const StatisticsForm form : {StatisticsForm::Report, StatisticsForm::WordsOnly})
            for (const bool filter : {false, true})
                ASSERT_EQ(wordStatistics(text, form, filter),
                          literal::wordStatistics(text, form, filter));
    });
}

TEST(IndexedCommands, ShredderCutsAsTheLiteralShredder) {
    forRandomTexts([](const std::string& text, std::uint32_t) {
        for (const FragmentType type : {FragmentType::Prefix, FragmentType::Suffix})
            for (int size = 3; size <= 5; ++size)
                ASSERT_EQ(shredWords(text, type, size), literal::shredWords(text, type, size));
    });
}

// Besides each random text, runs of 0 to 4 spaces (seed % 5) are added at both ends and also
// tested alone, which covers texts made only of spaces.
TEST(IndexedCommands, CollapsingSpacesLeavesWhatTheCharacterByCharacterCleanLeaves) {
    forRandomTexts([](const std::string& text, std::uint32_t seed) {
        ASSERT_EQ(collapseSpaces(text), literal::collapseSpaces(text));
        // Runs at either end, and texts of spaces only.
        const std::string spaces(seed % 5, ' ');
        ASSERT_EQ(collapseSpaces(spaces + text + spaces),
                  literal::collapseSpaces(spaces + text + spaces));
        ASSERT_EQ(collapseSpaces(spaces), literal::collapseSpaces(spaces));
    });
    // The corpus texts add whole books, which are far longer than any random text.
    for (const std::string& text : test::corpusTexts())
        ASSERT_EQ(collapseSpaces(text), literal::collapseSpaces(text)) << text.substr(0, 60);
}

} // namespace
} // namespace zv
