/*
 * Checks `shredWords`, which cuts every space-separated word to a prefix or suffix of a given size
 * and writes each cut word followed by one space.
 */
#include "engine/word_shredder.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// Only the cut removes text: "cat." is shorter than 5 and stays whole, and empty fields keep the
// double space. The size counts characters, not bytes, so the suffix of 3 from the accented word
// keeps four bytes. A stray continuation byte at a word's start counts as one character.
TEST(WordShredder, CutsEveryWord) {
    const struct {
        const char* text;
        FragmentType type;
        int size;
        const char* shredded;
    } cases[] = {
        {"shredding the words", FragmentType::Prefix, 3, "shr the wor "},
        {"shredding the words", FragmentType::Suffix, 4, "ding the ords "},
        {"cat.", FragmentType::Prefix, 5, "cat. "},
        {"hello, end.\n", FragmentType::Prefix, 3, "hel end "},
        {"a  b", FragmentType::Prefix, 3, "a  b "},
        {"", FragmentType::Suffix, 3, " "},
        {"caf\xC3\xA9s", FragmentType::Suffix, 3, "f\xC3\xA9s "},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99", FragmentType::Prefix, 4,
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7 "},
        // Stray continuation bytes at the start of a word are a character of their own.
        {"\x80wxyz", FragmentType::Prefix, 3, "\x80wx "},
        {"\x80wxyz", FragmentType::Suffix, 4, "wxyz "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shredWords(c.text, c.type, c.size), c.shredded) << c.text;
}

} // namespace
} // namespace zv
