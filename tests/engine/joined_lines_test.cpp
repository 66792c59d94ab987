/*
 * Checks joinLines. Every line comes out followed by one space, blank lines included, and lines
 * with fewer characters than shortestKept are dropped, so with 2 both "" and "x" go. A 5000-line
 * text keeps every line up to the last one.
 */
#include "engine/joined_lines.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(JoinLinesTest, TakesEveryLineFollowedByASpace) {
    const struct {
        std::string text;
        std::size_t shortestKept;
        const char* expected;
    } cases[] = {
        {"one\ntwo\nthree\n", 0, "one two three "},
        {"one\ntwo\nthree", 0, "one two three "},
        {"one\n\nthree\n", 0, "one  three "},
        {"one\n\nx\nfour\nfive\n", 2, "one four five "},
        // Characters, not bytes: "é" is one character of two bytes.
        {"\xC3\xA9\nab\n", 2, "ab "},
        {"a  b\n", 2, "a  b "},
        {"", 0, ""},
        {"\n", 0, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(joinLines(c.text, c.shortestKept), c.expected);
    }
}

// Each of the 5000 lines is a distinct word, so a lost or repeated line shows in the comparison;
// the call leaves shortestKept to its default.
TEST(JoinLinesTest, KeepsTheLinesOfALongFileToTheLast) {
    std::string text;
    std::string expected;
    for (int line = 0; line < 5000; ++line) {
        text += "w" + std::to_string(line) + "\n";
        expected += "w" + std::to_string(line) + " ";
    }
    EXPECT_EQ(joinLines(text), expected);
}

} // namespace
} // namespace zv
