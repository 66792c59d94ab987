/*
 * Checks `wordStatistics`. Words are lowercased and stripped of marks, then counted over the first
 * thousand fields. They are listed by falling count, with ties in order of first appearance. The
 * report form gives HTML rows with percentages to two decimals, and the words-only form repeats
 * each word by its count. The optional stop-word filter hides words from the listing but not from
 * the total.
 */
#include "engine/word_statistics.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

const std::string HEADER =
    "<HTML><HEAD></HEAD><BODY><BR><U>WORD / # occurences / % of text sample</U><BR>";
const std::string FOOTER = "</BODY></HTML>";

// The percentage is count / fields × 100, rounded to two places, so 1 of 3 gives 33.33% and 2 of 3
// gives 66.67%. Empty fields and filtered stop words still count in the total: "b  a a" has four
// fields, so b is 25.00%.
TEST(WordStatistics, Reports) {
    const struct {
        const char* text;
        bool filter;
        std::string rows;
    } cases[] = {
        {"The the THE", false, "<BR>the / 3 / 100.00%"},
        {"cat dog", false, "<BR>cat / 1 / 50.00%<BR>dog / 1 / 50.00%"},
        {"x y x", false, "<BR>x / 2 / 66.67%<BR>y / 1 / 33.33%"},
        {"a I of", true, ""},
        {"a cat I", true, "<BR>cat / 1 / 33.33%"},
        {"apart party, (word)", false,
         "<BR>apart / 1 / 33.33%<BR>party / 1 / 33.33%<BR>word / 1 / "
         "33.33%"},
        // Empty fields are counted in the sample but never listed.
        {"b  a a", false, "<BR>a / 2 / 50.00%<BR>b / 1 / 25.00%"},
        // A line break separates words as a space does, and its neighbouring space is no
        // second separator.
        {"end.\nNext one", false, "<BR>end / 1 / 33.33%<BR>next / 1 / 33.33%<BR>one / 1 / 33.33%"},
        {"Sparrows \r\nsing\tI\n\nsing", false,
         "<BR>sing / 2 / 50.00%<BR>sparrows / 1 / 25.00%<BR>i / 1 / 25.00%"},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordStatistics(c.text, StatisticsForm::Report, c.filter),
                  HEADER + c.rows + FOOTER)
            << c.text;
}

// Six words give the, the, the, cat, cat, dog, each followed by a space. When every word is
// filtered out, the result is empty, with no header.
TEST(WordStatistics, WordsOnlyRepeatsEachWordByItsCount) {
    EXPECT_EQ(wordStatistics("dog the cat the cat the", StatisticsForm::WordsOnly, false),
              "the the the cat cat dog ");
    EXPECT_EQ(wordStatistics("a I of", StatisticsForm::WordsOnly, true), "");
}

// Of 1500 fields only the first 1000 are counted, so "late" never appears and "early" is 100.00%.
TEST(WordStatistics, LooksAtTheFirstThousandWordsOnly) {
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += i < 1000 ? "early " : "late ";
    EXPECT_EQ(wordStatistics(text, StatisticsForm::Report, false),
              HEADER + "<BR>early / 1000 / 100.00%" + FOOTER);
}

} // namespace
} // namespace zv
