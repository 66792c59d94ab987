#pragma once

#include <string>
#include <string_view>

namespace zv {

// How many cycles of text words and sample words a poem mix is made of.
constexpr int POEM_MIX_CYCLES = 100;

// What a mix cycle adds once the sample words are used up: nothing, or an empty word (a space).
enum class SampleRunOut { AddsNothing, AddsEmptyWords };

// The user's words interleaved with sample words, each followed by one space: every cycle takes
// the next `textWords` words of the text while it has any, then the next `sampleWords` words of
// the samples.
std::string mixPoemWords(std::string_view text, int textWords, std::string_view samples,
                         int sampleWords, SampleRunOut runOut);

} // namespace zv
