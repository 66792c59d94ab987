/*
 * Checks the shuffle modes by properties that hold for any random order: the sorted words a result
 * keeps, the snips it is cut into, each sentence's leading white space and end mark, and that no
 * sentence mark touches the next word. drawsMadeBy also pins how many values each call takes from
 * a RandomGenerator, so a change in the number of draws shows even when the output still looks
 * right. The helpers read results back on their own terms: snipsOf through TextIndex words,
 * wordsOf by splitting on spaces, line feeds and tabs.
 */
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
    // The bound stops one word short of wordCount: a result ends in a space, and the cases expect
    // the empty word the index counts after it not to become a snip.
    for (int start = 0; start + snipSize < index.wordCount(); start += snipSize) {
        std::string snip(index.word(start));
        for (int k = 1; k < snipSize; ++k)
            snip += " " + std::string(index.word(start + k));
        snips.push_back(snip);
    }
    std::sort(snips.begin(), snips.end());
    return snips;
}

// How many draws a call made: where the generator's next values stand in a fresh one's
// sequence (several values, as one alone recurs by chance in long runs).
template <typename Shuffle> int drawsMadeBy(Shuffle shuffle) {
    constexpr int lookAhead = 4;
    // Both generators start from seed 7, and counter is never passed to the call, so its values
    // are the untouched sequence. If the call made 3 draws, the generator's next four values are
    // counter's fourth to seventh, found at offset 3.
    RandomGenerator generator, counter;
    generator.srand(7);
    counter.srand(7);
    shuffle(generator);
    std::vector<int> next, sequence;
    for (int i = 0; i < lookAhead; ++i)
        next.push_back(generator.rand());
    for (int i = 0; i < 100000 + lookAhead; ++i)
        sequence.push_back(counter.rand());
    for (int draws = 0; draws < 100000; ++draws)
        if (std::equal(next.begin(), next.end(), sequence.begin() + draws))
            return draws;
    // More than 100000 draws, or values not found in this sequence, give -1.
    return -1;
}

// The text's words other than the empty ones, sorted: what a shuffle must keep.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The appended space flushes the last word; a carriage return or any other character stays
    // inside its word.
    for (const char c : text + " ") {
        if (c == ' ' || c == '\n' || c == '\t') {
            // Skipping empty words makes runs of white space count as nothing.
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    std::sort(words.begin(), words.end());
    return words;
}

std::string numberedWords(int count) {
    // Distinct words w0, w1, ... each followed by a space, so a lost or doubled word changes the
    // sorted list.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "w" + std::to_string(i) + " ";
    return text;
}

TEST(ShuffleWords, CutsSnipsAtMultiplesOfTheSnipSize) {
    // A short last snip comes back filled out with empty words: "a b c d e" in snips of 3 gives d,
    // e and one empty word, which snipsOf joins into "d e ".
    const struct {
        const char* text;
        int snipSize;
        std::vector<std::string> snips; // sorted
    } cases[] = {
        {"a b c d ", 1, {"", "a", "b", "c", "d"}},
        {"a b c", 1, {"a", "b", "c"}},
        {"a b c d e ", 2, {"a b", "c d", "e "}},
        {"a b c d e", 3, {"a b c", "d e "}},
        {"one", 1, {"one"}},
        {"one", 4, {"one   "}},
        {"", 1, {""}},
    };
    for (const auto& c : cases) {
        RandomGenerator generator;
        EXPECT_EQ(snipsOf(shuffleWords(c.text, c.snipSize, generator), c.snipSize), c.snips)
            << c.text;
    }
}

TEST(ShuffleWords, KeepsEveryWordOfLongTexts) {
    const struct {
        int words;
        int snipSize;
        // One draw fewer than snips: 28000 words plus the empty one make 28001, which in snips of
        // 3 is 9334 snips and 9333 draws.
        int draws;
    } cases[] = {
        {1500, 1, 1500}, // 1500 words and the empty one after the last space
        {1500, 4, 375},
        {28000, 1, 28000},
        {28000, 3, 9333},
    };
    for (const auto& c : cases) {
        const std::string text = numberedWords(c.words);
        RandomGenerator generator;
        EXPECT_EQ(wordsOf(shuffleWords(text, c.snipSize, generator)), wordsOf(text))
            << c.words << " words, snips of " << c.snipSize;
        EXPECT_EQ(drawsMadeBy([&](RandomGenerator& g) { shuffleWords(text, c.snipSize, g); }),
                  c.draws)
            << c.words << " words, snips of " << c.snipSize;
    }
}

// Every sentence mark inside the result is followed by white space.
bool noGluedSentences(const std::string& result) {
    // The last character has no follower, so a mark that ends the result passes; a tab after a
    // mark counts as glued.
    for (std::size_t i = 0; i + 1 < result.size(); ++i)
        if ((result[i] == '.' || result[i] == '!' || result[i] == '?') &&
            !(result[i + 1] == ' ' || result[i + 1] == '\n'))
            return false;
    return true;
}

TEST(ShuffleSentences, KeepsEveryPieceAddsNoMarkAndGluesNothing) {
    const struct {
        const char* text;
        std::vector<std::string> words; // sorted
        // Again one draw fewer than sentences; a text of one sentence, such as "no marks here",
        // makes no draw and comes back with a period on its last word.
        int draws;
    } cases[] = {
        {"One. Two. Three.", {"One.", "Three.", "Two."}, 2},
        {"One. Two", {"One.", "Two."}, 1},
        {"One. Two. \n", {"One.", "Two."}, 1},
        {"The dog barked.The cat asked.The end.",
         {"The", "The", "The", "asked.", "barked.", "cat", "dog", "end."},
         2},
        {"Stop!Go?Now.", {"Go?", "Now.", "Stop!"}, 2},
        {"no marks here", {"here.", "marks", "no"}, 0},
    };
    for (const auto& c : cases) {
        // Several seeds try several orders, since a single order could keep the properties by
        // luck.
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            RandomGenerator generator;
            generator.srand(seed);
            const std::string result = shuffleSentences(c.text, generator);
            EXPECT_EQ(wordsOf(result), c.words) << c.text << " gives " << result;
            EXPECT_TRUE(noGluedSentences(result)) << c.text << " gives " << result;
        }
        EXPECT_EQ(drawsMadeBy([&](RandomGenerator& g) { shuffleSentences(c.text, g); }), c.draws)
            << c.text;
    }
}

TEST(ShuffleInsideSentences, KeepsEachSentenceBehindItsOwnWhiteSpace) {
    const struct {
        const char* text;
        std::vector<std::string> sentences; // each one's words, sorted, with its end mark
        // Each sentence is shuffled on its own, so the draws add up per sentence, one fewer than
        // its words: 3 and 3 words give 2 + 2 = 4.
        int draws;
    } cases[] = {
        {"The birds circled. It was quiet.", {"birds circled The.", " It quiet was."}, 4},
        {"One. Two", {"One.", " Two."}, 0},
        {"Morning came. \n", {"Morning came."}, 1},
        {"A b.\nC d e!", {"A b.", "\nC d e!"}, 3},
    };
    for (const auto& c : cases) {
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            RandomGenerator generator;
            generator.srand(seed);
            const std::string result = shuffleInsideSentences(c.text, generator);
            const TextIndex pieces(result);
            ASSERT_EQ(pieces.sentenceCount(), int(c.sentences.size()) + 1) << result;
            for (int i = 0; i < int(c.sentences.size()); ++i) {
                const std::string piece = pieces.sentence(i);
                const std::string& expected = c.sentences[i];
                // lead is the number of spaces and line feeds before the first word, which must
                // come back unchanged ahead of the shuffled words.
                const std::size_t lead = expected.find_first_not_of(" \n");
                EXPECT_EQ(piece.substr(0, lead), expected.substr(0, lead)) << result;
                EXPECT_EQ(piece.back(), expected.back()) << result;
                // The end mark is cut off on both sides before the words are compared, as it sits
                // on whichever word comes last.
                EXPECT_EQ(wordsOf(piece.substr(0, piece.size() - 1)),
                          wordsOf(expected.substr(0, expected.size() - 1)))
                    << result;
            }
            EXPECT_TRUE(noGluedSentences(result)) << c.text << " gives " << result;
        }
        EXPECT_EQ(drawsMadeBy([&](RandomGenerator& g) { shuffleInsideSentences(c.text, g); }),
                  c.draws)
            << c.text;
    }
}

TEST(ShuffleInsideSentences, KeepsTheSentencesAndChoosesTheirEndMarks) {
    RandomGenerator generator;
    const std::string result = shuffleInsideSentences("ab cd! why is it? ok.!x", generator);
    // Pieces: "ab cd!", " why is it?", " ok.", "!", "x."; the fourth has "!" only first.
    const std::vector<char> marks = {'!', '?', '.', '.', '.'};
    std::vector<char> found;
    // Marks are read in the order the result shows them, so this checks both the sentence order
    // and the mark each piece ends with.
    for (const char c : result)
        if (c == '.' || c == '!' || c == '?')
            found.push_back(c);
    EXPECT_EQ(found, marks) << result;
}

TEST(ShuffleText, SnipSizeCountsInModeWordsOnly) {
    for (const ShuffleMode mode : {ShuffleMode::Sentences, ShuffleMode::InsideSentences}) {
        RandomGenerator withSize, withoutSize;
        // Fresh, unseeded generators on both sides, so equal results mean the snip size changed
        // neither the draws nor the cut.
        EXPECT_EQ(shuffleText("One two. Three four five. Six", mode, 3, withSize),
                  shuffleText("One two. Three four five. Six", mode, 1, withoutSize));
    }
}

TEST(ShuffleText, EmptyTextGivesNoWordAndNoMark) {
    RandomGenerator generator;
    EXPECT_EQ(shuffleText("", ShuffleMode::Words, 1, generator), " "); // the one empty word
    EXPECT_EQ(shuffleText("", ShuffleMode::Sentences, 1, generator), "");
    EXPECT_EQ(shuffleText("", ShuffleMode::InsideSentences, 1, generator), "");
}

} // namespace
} // namespace zv
