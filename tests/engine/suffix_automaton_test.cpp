#include "engine/suffix_automaton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zv {
namespace {

TEST(SuffixAutomaton, FindsSubstringsOfTheTextSoFar) {
    SuffixAutomaton index;
    EXPECT_TRUE(index.contains(""));
    EXPECT_FALSE(index.contains("c"));
    index.extend("cat ");
    EXPECT_TRUE(index.contains("cat "));
    EXPECT_TRUE(index.contains("at "));
    EXPECT_FALSE(index.contains("cats"));
    index.extend("alogue");
    EXPECT_TRUE(index.contains("t al"));
    EXPECT_FALSE(index.contains("catalogue"));
}

// Random strings over small alphabets (many repeats, hence many cloned states) and over every
// byte value, checked after each piece against a plain search of the whole text.
TEST(SuffixAutomaton, AgreesWithPlainSearch) {
    std::mt19937 random(7);
    for (int alphabet : {1, 2, 3, 5, 256}) {
        for (int round = 0; round < 20; ++round) {
            SuffixAutomaton index;
            std::string text;
            auto randomString = [&](int maxLength) {
                std::string s(random() % (maxLength + 1), '\0');
                for (char& c : s)
                    c = char(alphabet == 256 ? random() % 256 : 'a' + random() % alphabet);
                return s;
            };
            for (int piece = 0; piece < 40; ++piece) {
                const std::string added = randomString(12);
                index.extend(added);
                text += added;
                for (int query = 0; query < 20; ++query) {
                    std::string pattern;
                    if (query % 2 == 0 && !text.empty()) { // a substring, so hits are common
                        const std::size_t start = random() % text.size();
                        pattern = text.substr(start, random() % 10);
                    } else {
                        pattern = randomString(6);
                    }
                    ASSERT_EQ(index.contains(pattern), text.find(pattern) != std::string::npos)
                        << "alphabet " << alphabet << " pattern " << pattern;
                }
            }
        }
    }
}

// Prose, as the mix builds it: pieces of a few words, each asked for before it is added. Its
// states after a space or a common letter gain edges for most of the alphabet, so their edges
// move from state to pool and on through blocks of growing size, and clones copy such blocks.
TEST(SuffixAutomaton, AgreesWithPlainSearchOnProse) {
    const std::string prose =
        "It was late in the autumn when the miller's daughter walked down to the river with her "
        "basket, and the water, high and brown after a week of rain, carried leaves, twigs and "
        "once a whole gate past the mill. She watched it go. Nobody in the village could say "
        "where the river went after the bend below the quarry; the old men said the sea, the "
        "children said a giant's bath, and the schoolmaster, who knew, kept quiet, because the "
        "truth was only Quebeck Marsh, fog, eels, and a toll bridge owned by his brother-in-law. "
        "ZEPHYRS JINX QUICK WALTZ, 1234567890! \"Why?\" (Yes.) [No] {maybe} ~ok~ @home #7 $5 %9";
    std::vector<std::string> words;
    for (std::size_t start = 0; start < prose.size();) {
        const std::size_t end = std::min(prose.find(' ', start), prose.size());
        words.push_back(prose.substr(start, end - start));
        start = end + 1;
    }
    std::mt19937 random(11);
    SuffixAutomaton index;
    std::string text;
    for (int piece = 0; piece < 400; ++piece) {
        const std::size_t first = random() % words.size();
        std::string added;
        for (std::size_t w = first; w < std::min(first + 1 + random() % 4, words.size()); ++w)
            added += words[w] + ' ';
        const bool held = text.find(added) != std::string::npos;
        ASSERT_EQ(index.contains(added), held) << added;
        if (held)
            continue;
        index.extend(added);
        text += added;
        for (int query = 0; query < 10; ++query) {
            const std::string pattern = text.substr(random() % text.size(), random() % 16);
            std::string changed = pattern;
            if (!changed.empty())
                changed[random() % changed.size()] = char('A' + random() % 58);
            ASSERT_TRUE(index.contains(pattern)) << pattern;
            ASSERT_EQ(index.contains(changed), text.find(changed) != std::string::npos) << changed;
        }
    }
}

} // namespace
} // namespace zv
