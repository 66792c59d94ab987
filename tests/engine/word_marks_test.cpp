/*
 * Covers the word-level helpers: stripping marks, splitting a word into leading mark, lowercased
 * core and trailing mark, the plain-word check, whitespace cleanup, apostrophe removal, and the
 * stop-word test. The stop-word list is checked twice, by counting entries in the packed
 * `STOP_WORDS` string and entry by entry against `literal::STOP_WORDS` in both cases.
 */
#include "engine/stop_words.h"
#include "engine/word_marks.h"
#include "literal_algorithms.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace zv {
namespace {

// The cases fix the exact behaviour. At most one leading mark goes, so "((a" keeps one. An
// apostrophe or a hyphen cuts the word short. A closing double quote stays.
TEST(WordMarks, StripPunctuation) {
    const struct {
        const char* word;
        const char* stripped;
    } cases[] = {
        {"(hello)", "hello"},
        {"hello,", "hello"},
        {"don't", "don"},
        {"a-b-c", "a"},
        {"((a", "(a"},
        {"\"quoted\"", "quoted\""},
        {"", ""},
        {"...", ".."},
        {"#1", "1"},
        {"caf\xC3\xA9!", "caf\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stripPunctuation(c.word), c.stripped) << c.word;
}

// Each side is looked at once, and the leading mark is taken first. A lone "," therefore becomes
// the leading mark, and "\"Quoted\"" keeps its closing quote in the core. Inner apostrophes stay.
TEST(WordMarks, SplitWordMarks) {
    const struct {
        const char* word;
        WordMarks marks;
    } cases[] = {
        {"(Hello)", {"(", "hello", ")"}},
        {"Cats,", {"", "cats", ","}},
        {"o'er", {"", "o'er", ""}},
        {"\"Quoted\"", {"\"", "quoted\"", ""}}, // one look per mark: the leading one wins
        {"\"Hi!\"", {"\"", "hi!\"", ""}},
        {"'Tis,", {"'", "tis", ","}},
        {",", {",", "", ""}},
        {"\"'", {"\"", "", "'"}},
        {"", {"", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitWordMarks(c.word), c.marks) << c.word;
}

// Apostrophes, digits, '<', '>', ';' and '`' refuse a word. The empty word, non-ASCII bytes, '&'
// and '_' are accepted.
TEST(WordMarks, IsPlainWord) {
    for (const char* refused : {"o'er", "4ever", "1999", "a<b", "b>", "x;", "`"})
        EXPECT_FALSE(isPlainWord(refused)) << refused;
    for (const char* accepted : {"hello", "", "caf\xC3\xA9", "a&b", "under_score"})
        EXPECT_TRUE(isPlainWord(accepted)) << accepted;
}

// Each run of line feeds, carriage returns and tabs becomes one space. If a space already touches
// the run on either side, the run is simply removed, which is why "a \n b" keeps two spaces.
TEST(WordMarks, CleanTextKeepsWordsWholeAndApart) {
    const struct {
        const char* text;
        const char* cleaned;
    } cases[] = {
        {"apart Sparrows party", "apart Sparrows party"}, // the letters "par" stay
        {"sparse\npart", "sparse part"},
        {"I\nreally", "I really"},
        {"a\r\n\tb", "a b"}, // one run, one space
        {"a \nb", "a b"},    // a space before the run already separates
        {"a\n b", "a b"},    // and so does one after it
        {"a \n b", "a  b"},  // both stay; the run alone goes
        {"a\n\nb\tc", "a b c"},
        {"\nstart end\n", " start end "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanText(c.text), c.cleaned) << c.text;
}

TEST(WordMarks, RemoveApostrophes) {
    EXPECT_EQ(removeApostrophes("'o'er' don't"), "oer dont");
}

TEST(StopWords, HasSeventyTwoEntries) {
    // `STOP_WORDS` is one space-separated string, so entries are the spaces plus one. This holds
    // only with no doubled, leading or trailing space.
    int entries = 1;
    for (const char c : STOP_WORDS)
        entries += c == ' ';
    EXPECT_EQ(entries, 72);
}

// Every entry of the list written out in the literal algorithms is refused, in any case.
TEST(StopWords, RefusesEveryEntryOfTheList) {
    // ASSERT the size first, so that a short reference list cannot make the loop pass with fewer
    // checks.
    ASSERT_EQ(literal::STOP_WORDS.size(), 72u);
    for (const std::string& entry : literal::STOP_WORDS) {
        std::string upper = entry;
        for (char& c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_FALSE(passesStopWordTest(entry)) << entry;
        EXPECT_FALSE(passesStopWordTest(upper)) << upper;
    }
}

// Near misses must pass: shorter or longer forms, forms without apostrophes ("hadnt", "Id"), a
// trailing period, and a capitalised word that is not on the list.
TEST(StopWords, WordsCloseToTheEntriesPass) {
    for (const char* word : {"no",     "me",    "its",   "they", "than", "do",  "go",   "nor",
                             "hers",   "ours",  "yours", "an'",  "ii",   "bee", "thee", "wil",
                             "abouts", "mines", "hadnt", "Id",   "thes", "whe", "on.",  "Cat"})
        EXPECT_TRUE(passesStopWordTest(word)) << word;
}

TEST(StopWords, StopWordTest) {
    // Besides listed words in any case, the empty word, a single letter and a lone non-ASCII
    // character are refused. "the." passes, because marks are not stripped before the test.
    for (const char* refused : {"The", "i", "I'D", "we", "x", "", "\xC3\xA9", "hadn't", "WILL"})
        EXPECT_FALSE(passesStopWordTest(refused)) << refused;
    for (const char* accepted : {"cat", "thee", "wee", "the.", "caf\xC3\xA9"})
        EXPECT_TRUE(passesStopWordTest(accepted)) << accepted;
}

} // namespace
} // namespace zv
