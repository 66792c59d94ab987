// The RTF writer and importer on styled documents of growing size: both must run in linear
// time, at 50 MB/s or more on a document of about 1 MB.
#include "render/rtf_importer.h"
#include "render/rtf_writer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Prose-like text in paragraphs, a format change every few words, now and then a character
// outside ASCII, a tab or a brace.
zv::StyledDocument documentOfAbout(std::size_t bytes) {
    static const char* const words[] = {
        "the",          "cut",          "up",  "snips", "shuffle", "words", "poem",  "caf\xC3\xA9",
        "na\xC3\xAFve", "\xE2\x80\x94", "{x}", "a\tb",  "ransom",  "note",  "board", "mixer"};
    std::mt19937 random(5);
    zv::CharFormat formats[4];
    formats[0].face = "Sans Serif";
    formats[1] = formats[0];
    formats[1].bold = true;
    formats[2] = formats[0];
    formats[2].italic = formats[2].underline = true;
    formats[3].face = "Courier";
    formats[3].sizeHalfPoints = 20;
    formats[3].textColour = zv::rgb(200, 0, 0);
    zv::StyledDocument document;
    std::size_t written = 0;
    while (written < bytes) {
        if (random() % 60 == 0) {
            document.startParagraph();
        }
        std::string piece;
        for (int i = 0; i < 5; ++i) {
            piece += words[random() % std::size(words)];
            piece += ' ';
        }
        document.append(piece, formats[random() % 4]);
        written += piece.size();
    }
    return document;
}

void BM_WriteRtf(benchmark::State& state) {
    const zv::StyledDocument document = documentOfAbout(std::size_t(state.range(0)));
    std::size_t rtfBytes = 0;
    for (auto _ : state) {
        const std::string rtf = zv::writeRtf(document);
        rtfBytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * rtfBytes));
    state.SetComplexityN(state.range(0));
}

void BM_ImportRtf(benchmark::State& state) {
    const std::string rtf = zv::writeRtf(documentOfAbout(std::size_t(state.range(0))));
    for (auto _ : state) {
        const zv::StyledDocument document = zv::importRtf(rtf);
        benchmark::DoNotOptimize(&document);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * rtf.size()));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_WriteRtf)->RangeMultiplier(4)->Range(1 << 16, 1 << 22)->Complexity();
BENCHMARK(BM_ImportRtf)->RangeMultiplier(4)->Range(1 << 16, 1 << 22)->Complexity();

} // namespace
