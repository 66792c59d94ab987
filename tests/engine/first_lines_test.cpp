#include "engine/first_lines.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(FirstLinesTest, TakesTheFirstLinesEachFollowedByASpace) {
    const struct {
        const char* text;
        int count;
        std::size_t shortestKept;
        const char* expected;
    } cases[] = {
        {"one\ntwo\nthree\n", 2, 0, "one two "},
        {"one\ntwo\nthree", 5, 0, "one two three "},
        {"one\n\nthree\n", 3, 0, "one  three "},
        // Skipped short lines still use up the count.
        {"one\n\nx\nfour\nfive\n", 4, 2, "one four "},
        // Characters, not bytes: "é" is one character of two bytes.
        {"\xC3\xA9\nab\n", 2, 2, "ab "},
        {"a  b\n", 1, 2, "a  b "},
        {"", 3, 0, ""},
        {"\n", 3, 0, " "},
        {"one\n", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(firstLines(c.text, c.count, c.shortestKept), c.expected);
    }
}

} // namespace
} // namespace zv
