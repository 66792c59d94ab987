#include "poems/poem_mix.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(PoemMix, InterleavesTextAndSampleWords) {
    const struct {
        const char* text;
        int textWords;
        const char* samples;
        int sampleWords;
        SampleRunOut runOut;
        std::string mix;
    } cases[] = {
        {"a b c d", 3, "x y", 3, SampleRunOut::AddsNothing, "a b c x y d "},
        // The empty text is one empty word.
        {"", 3, "x y", 3, SampleRunOut::AddsNothing, " x y "},
        {"a  b", 3, "x y z", 3, SampleRunOut::AddsNothing, "a  b x y z "},
        // Each cycle adds a sample word, empty once they are used up.
        {"a b c d", 3, "x y", 1, SampleRunOut::AddsEmptyWords,
         "a b c x d y " + std::string(98, ' ')},
        {"a b c d e f g h", 6, "x", 1, SampleRunOut::AddsEmptyWords,
         "a b c d e f x g h  " + std::string(98, ' ')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mixPoemWords(c.text, c.textWords, c.samples, c.sampleWords, c.runOut), c.mix)
            << c.text;
}

TEST(PoemMix, StopsAfter100Cycles) {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "w ";
    // 300 words of the text and 100 samples; the rest of the text stays out.
    const std::string mix = mixPoemWords(text, 3, "s", 1, SampleRunOut::AddsEmptyWords);
    EXPECT_EQ(mix.size(), 2u * 300 + 2 + 99);
}

} // namespace
} // namespace zv
