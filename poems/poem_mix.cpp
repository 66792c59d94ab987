/*
 * Interleaves text words and sample words into one space-separated string over a fixed number of
 * cycles.
 */
#include "poems/poem_mix.h"

#include "engine/text_model.h"

namespace zv {

std::string mixPoemWords(std::string_view text, int textWords, std::string_view samples,
                         int sampleWords, SampleRunOut runOut) {
    const TextIndex textIndex(text);
    const TextIndex sampleIndex(samples);
    std::string mix;
    int i = 0;
    int j = 0;
    for (int cycle = 0; cycle < POEM_MIX_CYCLES; ++cycle) {
        // The text stops adding words once used up; later cycles carry sample words only.
        for (int taken = 0; taken < textWords && i < textIndex.wordCount(); ++taken, ++i)
            (mix += textIndex.word(i)) += ' ';
        for (int taken = 0; taken < sampleWords; ++taken, ++j) {
            // Only AddsNothing stops at the end of the samples; with AddsEmptyWords each cycle
            // still adds sampleWords entries, each an empty word and its space.
            if (runOut == SampleRunOut::AddsNothing && j >= sampleIndex.wordCount())
                break;
            (mix += sampleIndex.word(j)) += ' ';
        }
    }
    return mix;
}

} // namespace zv
