// One poem of each kind, in both rhyme modes, on the word database the build made: the whole
// "lyric" command on an in-memory text area (rich text read, database opened and closed, poem
// shown).
#include "db/word_database.h"
#include "poems/poem_command.h"
#include "render/memory_text_area.h"
#include "support/recording_dialogs.h"
#include "tests/poems/sample_prose.h"

#include <benchmark/benchmark.h>

namespace zv {
namespace {

constexpr const char* TEXT = test::SAMPLE_PROSE;

void BM_Poem(benchmark::State& state) {
    const PoemSettings settings{PoemKind(state.range(0)),
                                {7, 7, state.range(1) ? RhymeMode::Alternate : RhymeMode::Pairs},
                                true};
    WordDatabase database;
    RandomGenerator generator;
    PoemState poemState;
    test::RecordingDialogs dialogs;
    PoemContext context{database, ZV_WORDS_DB, generator, poemState, dialogs};
    MemoryTextArea area;
    for (auto _ : state) {
        area.setPlainText(TEXT);
        benchmark::DoNotOptimize(runPoemCommand(area, context, settings));
    }
    if (!dialogs.messages.empty())
        state.SkipWithError("the poem showed a message");
}

// Kinds: 0 Regular, 1 Zadazovaz, 2 Nonsense, 3 Haiku; rhyme: 0 pairs, 1 alternate.
BENCHMARK(BM_Poem)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"kind", "alternate"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace zv
