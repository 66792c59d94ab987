// The text commands on texts of 10 thousand to 1 million words.
#include "engine/random_generator.h"
#include "engine/shuffle.h"
#include "engine/text_model.h"
#include "engine/word_shredder.h"
#include "engine/word_statistics.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {
namespace {

// Prose-like text: sentences of about a dozen words, a paragraph break now and then.
std::string textOfWords(int words) {
    // Each word is picked by a draw over the 16 entries; some entries carry their own comma, so
    // commas show up inside sentences.
    static constexpr std::array<std::string_view, 16> vocabulary = {
        "the",  "scissors", "cut", "paper", "into", "snips,", "and",   "a",
        "poem", "falls",    "out", "of",    "it",   "again",  "words", "shredding"};
    RandomGenerator generator;
    std::string text;
    for (int i = 0; i < words; ++i) {
        text += vocabulary[generator.drawRemainder(int(vocabulary.size()))];
        // Of the 24 gap values, 0 ends a sentence with ". ", 1 with "!\n" (the line feed is the
        // paragraph break) and 2 with "? ", so about one word in eight ends a sentence.
        const int gap = generator.drawRemainder(24);
        text += gap == 0 ? ". " : gap == 1 ? "!\n" : gap == 2 ? "? " : " ";
    }
    return text;
}

const std::string& textFor(const benchmark::State& state) {
    // One cached text per size: 10,000 words go to slot 0, 100,000 to slot 1 and 1,000,000 to slot
    // 2. An empty slot means the text is not built yet, so building it is never timed and later
    // benchmarks reuse it.
    static std::string texts[3];
    const int words = int(state.range(0));
    std::string& text = texts[words >= 1000000 ? 2 : words >= 100000 ? 1 : 0];
    if (text.empty())
        text = textOfWords(words);
    return text;
}

void shuffleMode(benchmark::State& state, ShuffleMode mode, int snipSize) {
    // The text is const, so every iteration shuffles the same input.
    const std::string& text = textFor(state);
    RandomGenerator generator;
    for (auto _ : state)
        benchmark::DoNotOptimize(shuffleText(text, mode, snipSize, generator));
}

void BM_ShuffleWords(benchmark::State& state) {
    shuffleMode(state, ShuffleMode::Words, 1);
}
void BM_ShuffleWordsSnip4(benchmark::State& state) {
    shuffleMode(state, ShuffleMode::Words, 4);
}
void BM_ShuffleSentences(benchmark::State& state) {
    shuffleMode(state, ShuffleMode::Sentences, 1);
}
void BM_ShuffleInsideSentences(benchmark::State& state) {
    shuffleMode(state, ShuffleMode::InsideSentences, 1);
}

void BM_StatisticsReport(benchmark::State& state) {
    const std::string& text = textFor(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(wordStatistics(text, StatisticsForm::Report, true));
}

void BM_Shred(benchmark::State& state) {
    const std::string& text = textFor(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(shredWords(text, FragmentType::Suffix, 3));
}

// Building the word and sentence index of a text of about N bytes, reported in bytes per second.
void BM_BuildTextIndex(benchmark::State& state) {
    // With about 5 bytes a word, N / 5 words give roughly N bytes. The resize then cuts or pads
    // with 'x' to exactly N (1 << 20 gives 209,715 words, then 1,048,576 bytes), so the
    // bytes-per-second figure is exact.
    std::string text = textOfWords(int(state.range(0) / 5));
    text.resize(std::size_t(state.range(0)), 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(TextIndex(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

// Expands after "->", so each benchmark below runs at the three sizes that match textFor's three
// slots.
#define TEXT_SIZES Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_ShuffleWords)->TEXT_SIZES;
BENCHMARK(BM_ShuffleWordsSnip4)->TEXT_SIZES;
BENCHMARK(BM_ShuffleSentences)->TEXT_SIZES;
BENCHMARK(BM_ShuffleInsideSentences)->TEXT_SIZES;
BENCHMARK(BM_StatisticsReport)->TEXT_SIZES;
BENCHMARK(BM_Shred)->TEXT_SIZES;
BENCHMARK(BM_BuildTextIndex)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zv
