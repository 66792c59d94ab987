// The Morpher on 10 thousand to 1 million words of the classic authors' prose, and the Swapper
// on 600 words, each with the word database the build made.
#include "db/word_database.h"
#include "effects/morpher.h"
#include "effects/swapper.h"
#include "render/memory_text_area.h"
#include "support/recording_dialogs.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace zv {
namespace {

// The authors' text samples in order, joined by spaces, until the text holds `words` words.
std::string proseOfWords(int words) {
    WordDatabase database;
    database.open(ZV_WORDS_DB);
    std::string text;
    int count = 0;
    WordQuery samples = database.runQuery("SELECT TEXTSAMPLE FROM authortext ORDER BY ID");
    for (; !samples.atEnd() && count < words; samples.advance()) {
        const std::string sample = samples.textField(0);
        for (std::size_t at = 0; count < words && at <= sample.size(); ++count) {
            const std::size_t space = std::min(sample.find(' ', at), sample.size());
            if (!text.empty())
                text += ' ';
            text.append(sample, at, space - at);
            at = space + 1;
        }
    }
    return text;
}

const std::string& proseFor(const benchmark::State& state) {
    static std::map<int, std::string> texts;
    std::string& text = texts[int(state.range(0))];
    if (text.empty())
        text = proseOfWords(int(state.range(0)));
    return text;
}

// The whole command on an in-memory text area: RTF out, undo copy, plain text, replacement,
// and the result converted and streamed back in.
template <class Command> void runOnArea(benchmark::State& state, Command command) {
    const std::string& text = proseFor(state);
    MemoryTextArea area;
    area.setPlainText(text);
    const std::string rtf = area.rtf();
    test::RecordingDialogs dialogs;
    RandomGenerator generator;
    for (auto _ : state) {
        state.PauseTiming();
        area.setRtf(rtf);
        state.ResumeTiming();
        benchmark::DoNotOptimize(command(area, dialogs, generator, ZV_WORDS_DB));
    }
}

void BM_MorphCommand(benchmark::State& state) {
    runOnArea(state, runMorph);
}

void BM_SwapCommand(benchmark::State& state) {
    runOnArea(state, runSwap);
}

BENCHMARK(BM_MorphCommand)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwapCommand)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zv
