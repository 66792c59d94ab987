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

// The fields of a text are numbered as each would be on its own, in order: texts shorter and
// longer than the fields fetched ahead, empty fields at the start, the end and between two
// separators, and a text of no separator at all.
TEST(WordNumbering, NumbersTheFieldsOfATextInOrder) {
    std::mt19937 random(1024);
    std::vector<std::string> texts = {"", " ", "a", "a b", " a  b ", "b a b a b a b a b a c"};
    for (int i = 0; i < 200; ++i) {
        std::string text(random() % 400, 'x');
        for (char& c : text)
            c = "xyz  "[random() % 5];
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        WordNumbering fields;
        fields.number("y"); // known before
        std::map<std::string, std::uint32_t> reference = {{"y", 0}};
        std::vector<std::uint32_t> expected;
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find(' ', start);
            const std::string field = text.substr(start, end - start);
            expected.push_back(
                reference.emplace(field, std::uint32_t(reference.size())).first->second);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        EXPECT_EQ(fields.numberFields(text, ' '), expected) << '"' << text << '"';
        ASSERT_EQ(fields.size(), reference.size());
        for (const auto& [field, number] : reference)
            EXPECT_EQ(fields.text(number), field);
    }
}

TEST(WordNumbering, AnEmptyNumberingFindsNothing) {
    const WordNumbering numbering;
    EXPECT_EQ(numbering.find(""), std::nullopt);
    EXPECT_EQ(numbering.find("cat"), std::nullopt);
}

} // namespace
} // namespace zv
