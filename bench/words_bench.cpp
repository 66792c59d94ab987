// The web page fill: the word service's extraction, one round trip program → service → web
// site, and 50 requests at once. The site is the test suite's own, on loopback.
#include "support/recording_dialogs.h"
#include "support/web_fixtures.h"

#include "fill/web_page_fill.h"
#include "render/memory_text_area.h"
#include "words_service/page_decoding.h"
#include "words_service/page_words.h"

#include <benchmark/benchmark.h>

#include <future>
#include <vector>

namespace {

// The extraction of a page's words as the service does it: decoding, parse, words.
void BM_PageWords(benchmark::State& state) {
    const std::string page = articlePage(std::size_t(state.range(0)) * 1024);
    for (auto _ : state) {
        auto words = zv::pageWords(zv::decodePage(page, "text/html; charset=utf-8"));
        benchmark::DoNotOptimize(words);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(page.size()));
}
BENCHMARK(BM_PageWords)->Arg(100)->Arg(1024)->Unit(benchmark::kMillisecond);

std::optional<std::string> fill(const std::string& path) {
    zv::MemoryTextArea area;
    zv::test::RecordingDialogs dialogs;
    zv::WordServiceRoute route;
    route.host = testWordServiceHost();
    return zv::runWebPageFill(area, dialogs, FixtureSite::instance().host() + path, route);
}

// The program's request through the running service to the site and back into a text area.
void BM_RoundTrip(benchmark::State& state) {
    const std::string path = "/article/" + std::to_string(state.range(0)) + ".html";
    if (!fill(path))
        state.SkipWithError("no answer");
    for (auto _ : state)
        benchmark::DoNotOptimize(fill(path));
}
BENCHMARK(BM_RoundTrip)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// 50 requests for 50 different pages at once, every answer checked.
void BM_FiftyAtOnce(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::future<std::optional<std::string>>> answers;
        for (int n = 0; n < 50; ++n)
            answers.push_back(std::async(
                std::launch::async, [n] { return fill("/words/" + std::to_string(n) + ".html"); }));
        for (int n = 0; n < 50; ++n)
            if (answers[n].get() !=
                "Page " + std::to_string(n) + " words of page " + std::to_string(n))
                state.SkipWithError("a wrong answer");
    }
}
BENCHMARK(BM_FiftyAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
