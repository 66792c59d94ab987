#include "engine/suffix_automaton.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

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

} // namespace
} // namespace zv
