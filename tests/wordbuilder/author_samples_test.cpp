/*
 * Tests the tool that cuts authors' texts into passages and shares a fixed number of sample
 * passages among authors. In the cases, cutPassages takes a text with a lower and an upper word
 * count for a passage. buildAuthorSamples gives each author a contiguous run of sample ids and
 * passages spread over the whole text. It throws when a text cannot fill its share.
 */
#include "tools/wordbuilder/author_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::wordbuilder {
namespace {

using Passages = std::vector<std::string>;

// With bounds of 5 and 30 words, the heading lines 'CHAPTER I.' and 'THE END' are dropped rather
// than joined to a sentence. The sentence broken after 'K.' comes back on one line with a single
// space at the break.
TEST(CutPassages, SentencesOnOneLineAndHeadingsDropped) {
    const std::string text = "CHAPTER I.\n\nIt was late in the evening when K.\narrived. The "
                             "village lay under deep snow.\n\nTHE END\n";
    EXPECT_EQ(cutPassages(text, 5, 30), (Passages{"It was late in the evening when K. arrived.",
                                                  "The village lay under deep snow."}));
}

// Worked case with bounds 2 and 6: the twelve words are cut after the comma at four words, then
// six words fill a passage up to the upper bound, and the last two meet the lower bound. 'Go.' is
// under 5 words, so it joins the sentence after it, and the run of asterisks gives no passage at
// all.
TEST(CutPassages, ShortSentencesJoinTheNextAndLongOnesBreakAtAClause) {
    EXPECT_EQ(cutPassages("Go. Now run to the hills and hide.", 5, 30),
              Passages{"Go. Now run to the hills and hide."});
    EXPECT_EQ(cutPassages("one two three four, five six seven eight nine ten eleven twelve.", 2, 6),
              (Passages{"one two three four,", "five six seven eight nine ten", "eleven twelve."}));
    EXPECT_EQ(cutPassages("one two three four five six seven. * * * * * *", 3, 30),
              Passages{"one two three four five six seven."});
}

// The blank line ends a passage, so the two paragraphs come back separately.
TEST(CutPassages, NeverAcrossAParagraph) {
    EXPECT_EQ(cutPassages("a b c d e f\n\ng h i j k l", 5, 30),
              (Passages{"a b c d e f", "g h i j k l"}));
}

// Nine samples over two authors split 5 and 4, and the first author takes the extra one. Ids run
// on without a gap, so the second author starts where the first ends. Names are kept as given,
// trailing space included. Five samples from a hundred sentences start at sentence 0 and end at
// sentence 80, which fits a step of twenty.
TEST(BuildAuthorSamples, ContiguousNearlyEqualSharesFromBeginningToEnd) {
    std::string longText;
    for (int i = 0; i < 100; ++i) {
        longText += "Sentence number " + std::to_string(i) + " is here.\n";
    }
    const std::vector<AuthorText> authors = {{"First", longText}, {"Second ", longText}};
    const auto samples = buildAuthorSamples(authors, 9);
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].name, "First");
    EXPECT_EQ(samples[1].name, "Second ");
    EXPECT_EQ(samples[0].startId, 0);
    EXPECT_EQ(samples[0].endId, 5);
    EXPECT_EQ(samples[1].startId, 5);
    EXPECT_EQ(samples[1].endId, 9);
    EXPECT_EQ(samples[0].samples.size(), 5u);
    EXPECT_EQ(samples[1].samples.size(), 4u);
    EXPECT_EQ(samples[0].samples.front(), "Sentence number 0 is here.");
    EXPECT_EQ(samples[0].samples.back(), "Sentence number 80 is here.");
}

// Sixteen words asked for four samples come back as passages of four words, starting with 'a b c
// d'.
TEST(BuildAuthorSamples, AShortTextGetsShorterPassages) {
    const std::vector<AuthorText> authors = {{"Brief", "a b c d e f g h i j k l m n o p."}};
    const auto samples = buildAuthorSamples(authors, 4);
    ASSERT_EQ(samples.front().samples.size(), 4u);
    EXPECT_EQ(samples.front().samples.front(), "a b c d");
}

// Three words cannot supply five passages, so std::runtime_error is thrown rather than fewer
// passages returned.
TEST(BuildAuthorSamples, ATextTooShortForItsShareIsAnError) {
    EXPECT_THROW(buildAuthorSamples({{"Tiny", "a b c."}}, 5), std::runtime_error);
}

} // namespace
} // namespace zv::wordbuilder
