// The track mixer on four tracks that together hold 10 thousand to 1 million words.
#include "engine/track_mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace zv {
namespace {

// Prose-like text: words of a 20,000-word vocabulary drawn with the skewed frequencies of real
// text (so the repeat filter meets many repeats), with some marks and line feeds.
std::string proseWords(int words, std::mt19937& random) {
    static const std::vector<std::string> vocabulary = [] {
        std::mt19937 spelling(1);
        std::vector<std::string> list(20000);
        for (std::string& word : list)
            for (int letters = 2 + spelling() % 9; letters > 0; --letters)
                word += char('a' + spelling() % 26);
        return list;
    }();
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += random() % 40 == 0 ? "\n" : " ";
        // Zipf-like rank: small ranks are far more frequent.
        const auto rank = std::size_t(std::pow(double(vocabulary.size()), uniform(random))) - 1;
        text += vocabulary[rank];
        if (random() % 12 == 0)
            text += ".,!?"[random() % 4];
    }
    return text;
}

// Four tracks of a quarter of the words each, with snip sizes 1 to 4; track 4 is glued.
Tracks fourTracks(int totalWords) {
    std::mt19937 random(42);
    Tracks tracks;
    for (int k = 0; k < TRACK_COUNT; ++k)
        tracks[k] = switchedOnTrack(proseWords(totalWords / TRACK_COUNT, random), 50 + 50 * k,
                                    k + 1, k == 3);
    return tracks;
}

void weightedMix(benchmark::State& state, bool filterRepeats) {
    const Tracks tracks = fourTracks(int(state.range(0)));
    RandomGenerator generator;
    std::size_t resultBytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> result = mixTracks(tracks, filterRepeats, generator);
        resultBytes = result->size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["result_bytes"] = double(resultBytes);
}

void BM_MixTracks(benchmark::State& state) {
    weightedMix(state, false);
}
void BM_MixTracksFilterRepeats(benchmark::State& state) {
    weightedMix(state, true);
}

void BM_MixSequential(benchmark::State& state) {
    const Tracks tracks = fourTracks(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(mixSequential(tracks));
}

BENCHMARK(BM_MixTracks)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixTracksFilterRepeats)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixSequential)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);

// One track of a single long word beside one of as many one-letter words, with the long word
// picked three times in four: every pick of it repeats the first, so "Filter repeats" keeps it
// once. The range is the length of each track in bytes.
void BM_MixFilterRepeatsOfALongWord(benchmark::State& state) {
    const auto bytes = std::size_t(state.range(0));
    std::string words;
    while (words.size() + 2 <= bytes)
        words += words.empty() ? "a" : " a";
    const Tracks tracks = {switchedOnTrack(std::string(bytes, 'x'), 150, 1, false),
                           switchedOnTrack(words, 50, 1, false)};
    RandomGenerator generator;
    for (auto _ : state)
        benchmark::DoNotOptimize(mixTracks(tracks, true, generator));
}

BENCHMARK(BM_MixFilterRepeatsOfALongWord)
    ->RangeMultiplier(4)
    ->Range(128 << 10, 2 << 20)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zv
