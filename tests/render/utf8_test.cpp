#include "render/utf8.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

const std::string CAFE = "caf\xC3\xA9";               // 4 characters, 5 bytes
const std::string NIHON = "\xE6\x97\xA5\xE6\x9C\xAC"; // 2 characters, 6 bytes

TEST(Utf8, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(countCharacters(CAFE), 4u);
    EXPECT_EQ(countCharacters(NIHON), 2u);
    EXPECT_EQ(firstCharacters(CAFE, 4), CAFE);
    EXPECT_EQ(firstCharacters(NIHON, 1), "\xE6\x97\xA5");
    EXPECT_EQ(lastCharacters(CAFE, 1), "\xC3\xA9");
    EXPECT_EQ(lastCharacters(CAFE, 9), CAFE);
    EXPECT_EQ(firstCharacters("", 3), "");
    EXPECT_EQ(lastCharacters("abc", 0), "");
    // Stray continuation bytes at the start make one character; later ones join the one before.
    const std::string stray = "\x80\x80"
                              "z\xBF";
    EXPECT_EQ(countCharacters(stray), 2u);
    EXPECT_EQ(firstCharacters(stray, 1), "\x80\x80");
    EXPECT_EQ(lastCharacters(stray, 2), stray);
}

TEST(Utf8, ReplacesEachIllFormedPieceByOneReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {CAFE + NIHON, CAFE + NIHON},
        {"a\xE9z", "a" + r + "z"},                // a Windows-1252 byte
        {"\xE6\x97", r},                          // cut short at the end
        {"\xE6\x97z", r + "z"},                   // cut short before a letter
        {"\xC0\xAF", r + r},                      // overlong form
        {"\xED\xA0\x80", r + r + r},              // an encoded surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},      // past U+10FFFF
        {"\x80\xBF", r + r},                      // stray continuation bytes
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, // four bytes, well formed
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceInvalidUtf8(c.bytes), c.text);
}

} // namespace
} // namespace zv
