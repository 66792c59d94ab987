/*
 * Tests three word tools. inventWords makes new words from a training list with a seeded
 * generator, periodPhrases picks archaic clauses from the texts of older authors, and
 * estimateSyllables counts syllables from spelling. invent fixes the training list and passes a
 * predicate that marks the training words as real, so the output can be checked against them.
 */
#include "tools/wordbuilder/nonsense_words.h"
#include "tools/wordbuilder/period_phrases.h"
#include "tools/wordbuilder/syllable_estimate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zv::wordbuilder {
namespace {

// Fifteen words whose endings repeat, such as 'tion', 'tern' and 'ther'.
const std::vector<std::string> TRAINING = {"station", "nation",  "relation", "stone",   "tone",
                                           "lantern", "pattern", "western",  "eastern", "stern",
                                           "mother",  "brother", "other",    "tension", "mention"};

// Seeds a fresh generator on each call, so two calls with one seed start from the same state.
std::vector<std::string> invent(std::uint32_t seed) {
    RandomGenerator generator;
    generator.srand(seed);
    const std::set<std::string> real(TRAINING.begin(), TRAINING.end());
    return inventWords(
        TRAINING, 20, [&](const std::string& word) { return real.count(word) > 0; }, generator);
}

// Twenty words are expected, all distinct, four to ten letters long, none taken from the training
// list, and each holding at least one of a, e, i, o, u or y.
TEST(InventWords, NewDistinctWordsOfFourToTenLetters) {
    const std::vector<std::string> words = invent(7);
    ASSERT_EQ(words.size(), 20u);
    const std::set<std::string> distinct(words.begin(), words.end());
    EXPECT_EQ(distinct.size(), words.size());
    for (const std::string& word : words) {
        EXPECT_GE(word.size(), 4u) << word;
        EXPECT_LE(word.size(), 10u) << word;
        EXPECT_EQ(std::find(TRAINING.begin(), TRAINING.end(), word), TRAINING.end()) << word;
        EXPECT_NE(word.find_first_of("aeiouy"), std::string::npos) << word;
    }
}

TEST(InventWords, TheSameSeedMakesTheSameWords) {
    EXPECT_EQ(invent(7), invent(7));
    // Seeds 7 and 8 giving different lists shows that the seed reaches the generator.
    EXPECT_NE(invent(7), invent(8));
}

// The modern text holds one 'Thou art' among sixty plain sentences and gives no phrase. All four
// expected phrases come from the old text, cut at commas and sentence ends. Ten is more than the
// texts supply, so periodPhrases throws.
TEST(PeriodPhrases, ArchaicClausesOfOlderAuthorsOnly) {
    // A modern text with an archaic word now and then is no source of period phrases.
    std::string modern = "Thou art a cliche, said the modern man.";
    for (int i = 0; i < 60; ++i) {
        modern += " He wrote plain words about the weather and the trains.";
    }
    const std::vector<AuthorText> authors = {
        {"Old", "Thou art gentle, and I love thee well. Wherefore dost thou weep?\n"
                "Hast thou seen the king's horse? Ere the night falls, go hither.\n"
                "Thou shalt not, and thou shalt not again and again forever and ever."},
        {"New", modern}};
    const auto noneOffensive = [](const std::string&) { return false; };
    EXPECT_EQ(periodPhrases(authors, 4, noneOffensive),
              (std::vector<std::string>{"Thou art gentle", "Wherefore dost thou weep",
                                        "Ere the night falls", "Thou shalt not"}));
    EXPECT_THROW(periodPhrases(authors, 10, noneOffensive), std::runtime_error);
}

// The predicate matches only lowercase 'knave', yet 'Thou art a Knave!' is left out as well. One
// clause remains, so asking for two throws.
TEST(PeriodPhrases, ClausesWithAnOffensiveWordAreLeftOut) {
    const std::vector<AuthorText> authors = {
        {"Old", "Thou art a knave, and thou art a villain. Thou art a Knave!"}};
    const auto isOffensive = [](const std::string& word) { return word == "knave"; };
    EXPECT_EQ(periodPhrases(authors, 1, isOffensive),
              (std::vector<std::string>{"and thou art a villain"}));
    EXPECT_THROW(periodPhrases(authors, 2, isOffensive), std::runtime_error);
}

// 'into' holds one consonant-vowel pair yet is expected to give 2, so small words are counted
// apart from the pairs. Longer words count the pairs: 'banana' gives 3, while 'apple', 'rhythm'
// and 'strength' give 1. An empty word still counts as one syllable.
TEST(EstimateSyllables, SmallWordsThenConsonantVowelPairs) {
    const std::pair<const char*, int> cases[] = {{"into", 2},     {"the", 1},    {"table", 2},
                                                 {"apple", 1},    {"rhythm", 1}, {"banana", 3},
                                                 {"strength", 1}, {"", 1}};
    for (const auto& [word, syllables] : cases) {
        EXPECT_EQ(estimateSyllables(word), syllables) << word;
    }
}

} // namespace
} // namespace zv::wordbuilder
