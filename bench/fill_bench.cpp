// The fill commands on a copy of the real word database, and the wordbook loader on a 10 MB text
// file of about 1.8 million words.
#include "db/word_database.h"
#include "engine/random_generator.h"
#include "fill/author_text_fill.h"
#include "fill/random_word_fill.h"
#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_fill.h"
#include "fill/wordbook_loader.h"
#include "render/memory_text_area.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "support/word_database_copy.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace zv {
namespace {

// A scratch folder holding a copy of the word database, removed at the end of the program.
struct Scratch {
    Scratch() { test::copyRealWordDatabase(database); }
    test::ScratchFolder folder;
    std::string database = folder.file("words54.db");
};

Scratch& scratch() {
    static Scratch instance;
    return instance;
}

// Runs one fill again and again on a text area of its own.
template <class Fill> void runFill(benchmark::State& state, const Fill& fill) {
    MemoryTextArea area;
    test::RecordingDialogs dialogs;
    RandomGenerator generator;
    const FillTarget target{area, dialogs, scratch().database, LookupErrors::Silent};
    for (auto _ : state)
        benchmark::DoNotOptimize(fill(target, generator));
}

void BM_RandomWordFill(benchmark::State& state) {
    runFill(state, runRandomWordFill);
}
BENCHMARK(BM_RandomWordFill)->Unit(benchmark::kMillisecond);

void BM_AuthorTextFill(benchmark::State& state) {
    runFill(state, [](const FillTarget& target, RandomGenerator& generator) {
        return runAuthorTextFill(target, generator, {"Dickens,Charles", ""});
    });
}
BENCHMARK(BM_AuthorTextFill)->Unit(benchmark::kMillisecond);

// Prose-like lines of 6 to 20 words of 1 to 9 letters, about 5.6 bytes a word.
std::string proseFile(std::size_t bytes) {
    std::mt19937 random(7);
    std::string text;
    while (text.size() < bytes) {
        for (int words = 6 + random() % 15; words > 0; --words) {
            for (int letters = 1 + random() % 9; letters > 0; --letters)
                text += char('a' + random() % 26);
            text += words > 1 ? ' ' : '\n';
        }
    }
    return text;
}

std::string writeProseFile(const std::string& name, std::size_t bytes) {
    const std::string path = (scratch().folder.path() / name).string();
    if (!std::filesystem::exists(path))
        std::ofstream(path, std::ios::binary) << proseFile(bytes);
    return path;
}

// A new wordbook made from the file and loaded with it, as the author text dialog does it.
NewWordbook loadedWordbook(const std::string& path) {
    test::RecordingDialogs dialogs;
    const NewWordbook book = *nameNewWordbook(scratch().database, dialogs,
                                              std::filesystem::path(path).filename().string());
    WordbookLoad load{path, book.bookName, book.tableName};
    WordDatabase database;
    database.open(scratch().database);
    if (const Result<int> loaded = loadWordbook(database, load); !loaded)
        throw std::runtime_error(loaded.reason());
    return book;
}

void BM_WordbookFill(benchmark::State& state) {
    const NewWordbook book = loadedWordbook(writeProseFile("fill source.txt", 1 << 20));
    runFill(state, [&book](const FillTarget& target, RandomGenerator& generator) {
        return fillFromWordbook(target, generator, book.bookName);
    });
}
BENCHMARK(BM_WordbookFill)->Unit(benchmark::kMillisecond);

// The whole creation from a 10 MB file: the catalogue row, the table and the load.
void BM_LoadWordbook(benchmark::State& state) {
    constexpr std::size_t fileBytes = 10 << 20;
    const std::string path = writeProseFile("ten megabytes.txt", fileBytes);
    for (auto _ : state)
        loadedWordbook(path);
    std::size_t words = 0;
    for (const char c : proseFile(fileBytes))
        words += c == ' ' || c == '\n';
    state.counters["words"] = double(words);
    state.SetBytesProcessed(std::int64_t(state.iterations() * fileBytes));
}
BENCHMARK(BM_LoadWordbook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace zv
