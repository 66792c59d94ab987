#include "engine/shuffle.h"
#include "engine/text_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zv {
namespace {

// The snips of a result in which every snip is `snipSize` words followed by one space.
std::vector<std::string> snipsOf(const std::string& result, int snipSize) {
    std::vector<std::string> snips;
    const TextIndex index(result);
    for (int start = 0; start + snipSize < index.wordCount(); start += snipSize) {
        std::string snip(index.word(start));
        for (int k = 1; k < snipSize; ++k)
            snip += " " + std::string(index.word(start + k));
        snips.push_back(snip);
    }
    std::sort(snips.begin(), snips.end());
    return snips;
}

// How many draws a call made: the generator's position after it, against a fresh one.
template <typename Shuffle> int drawsMadeBy(Shuffle shuffle) {
    RandomGenerator generator, counter;
    generator.srand(7);
    counter.srand(7);
    shuffle(generator);
    const int next = generator.rand();
    for (int draws = 0; draws < 100000; ++draws)
        if (counter.rand() == next)
            return draws;
    return -1;
}

TEST(ShuffleWords, CutsSnipsAtMultiplesOfTheSnipSize) {
    const struct {
        const char* text;
        int snipSize;
        std::vector<std::string> snips; // sorted
    } cases[] = {
        {"a b c d ", 1, {"a", "b", "c", "d"}},
        {"a b c", 1, {"a", "b"}}, // the last word starts no snip
        {"a b c d e ", 2, {"a b", "c d", "e "}},
        {"a b c d e", 3, {"a b c", "d e "}},
        {"one", 4, {}},
        {"", 1, {}},
    };
    for (const auto& c : cases) {
        RandomGenerator generator;
        EXPECT_EQ(snipsOf(shuffleWords(c.text, c.snipSize, generator), c.snipSize), c.snips)
            << c.text;
    }
}

TEST(ShuffleWords, TakesTheFirstThousandSnipsOnly) {
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "w" + std::to_string(i) + " ";
    RandomGenerator generator;
    const std::string result = shuffleWords(text, 1, generator);
    const std::vector<std::string> snips = snipsOf(result, 1);
    ASSERT_EQ(snips.size(), 1000u);
    EXPECT_EQ(result.find("w1000 "), std::string::npos);
    EXPECT_NE(result.find("w999 "), std::string::npos);
    EXPECT_EQ(drawsMadeBy([&](RandomGenerator& g) { shuffleWords(text, 1, g); }), 999);
}

TEST(ShuffleSentences, PermutesEveryPieceWithTheStrayFullStop) {
    RandomGenerator generator;
    const std::string result = shuffleSentences("One. Two. Three.", generator);
    EXPECT_EQ(result.size(), std::string("One. Two. Three..").size());
    for (const char* piece : {"One.", " Two.", " Three."})
        EXPECT_NE(result.find(piece), std::string::npos) << piece;
    EXPECT_EQ(drawsMadeBy([](RandomGenerator& g) { shuffleSentences("One. Two. Three.", g); }), 3);
}

TEST(ShuffleInsideSentences, KeepsTheSentencesAndChoosesTheirEndMarks) {
    RandomGenerator generator;
    const std::string result = shuffleInsideSentences("ab cd! why is it? ok.!x", generator);
    // Pieces: "ab cd!", " why is it?", " ok.", "!", "x."; the fourth has "!" only first.
    const std::vector<char> marks = {'!', '?', '.', '.', '.'};
    std::vector<char> found;
    for (const char c : result)
        if (c == '.' || c == '!' || c == '?')
            found.push_back(c);
    EXPECT_EQ(found, marks) << result;
}

TEST(ShuffleInsideSentences, DrawsForEachSentenceInTurn) {
    // "x y z." becomes "x y z " (4 words, 2 draws); the final piece "." becomes " " (none).
    EXPECT_EQ(drawsMadeBy([](RandomGenerator& g) { shuffleInsideSentences("x y z.", g); }), 2);
}

TEST(ShuffleText, SnipSizeCountsInModeWordsOnly) {
    for (const ShuffleMode mode : {ShuffleMode::Sentences, ShuffleMode::InsideSentences}) {
        RandomGenerator withSize, withoutSize;
        EXPECT_EQ(shuffleText("One two. Three four five. Six", mode, 3, withSize),
                  shuffleText("One two. Three four five. Six", mode, 1, withoutSize));
    }
}

TEST(ShuffleText, EmptyTextGivesEmptyOrAFullStop) {
    RandomGenerator generator;
    EXPECT_EQ(shuffleText("", ShuffleMode::Words, 1, generator), "");
    EXPECT_EQ(shuffleText("", ShuffleMode::Sentences, 1, generator), ".");
    EXPECT_EQ(shuffleText("", ShuffleMode::InsideSentences, 1, generator), ".");
}

} // namespace
} // namespace zv
