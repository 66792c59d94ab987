#include "db/word_numbering.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace zv {
namespace {

// Random texts numbered in turn against an ordered map that hands out the next number to each
// new text: short and long texts (the hash reads eight bytes at a time), the empty text, NUL
// and bytes above 127, few enough to repeat often and many enough to make the table grow.
TEST(WordNumbering, NumbersEachTextByItsFirstTime) {
    std::mt19937 random(24);
    const std::string letters("ab\0\xE9 ", 5);
    WordNumbering numbering;
    std::map<std::string, std::uint32_t> reference;
    std::vector<std::string> texts;
    for (int i = 0; i < 300000; ++i) {
        std::string text(random() % (i % 7 == 0 ? 30 : 10), 'a');
        for (char& c : text)
            c = letters[random() % letters.size()];
        if (i % 3 == 0) {
            const auto expected = reference.find(text);
            const std::optional<std::uint32_t> found = numbering.find(text);
            ASSERT_EQ(found.has_value(), expected != reference.end());
            if (found) {
                ASSERT_EQ(*found, expected->second);
            }
            continue;
        }
        const auto [entry, added] = reference.emplace(text, std::uint32_t(reference.size()));
        ASSERT_EQ(numbering.number(text), entry->second);
        if (added)
            texts.push_back(text);
    }
    ASSERT_EQ(numbering.size(), texts.size());
    for (std::uint32_t number = 0; number < texts.size(); ++number)
        EXPECT_EQ(numbering.text(number), texts[number]);
}

TEST(WordNumbering, AnEmptyNumberingFindsNothing) {
    const WordNumbering numbering;
    EXPECT_EQ(numbering.find(""), std::nullopt);
    EXPECT_EQ(numbering.find("cat"), std::nullopt);
}

} // namespace
} // namespace zv
