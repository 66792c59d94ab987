// Throughput of the two text formats' converters on documents of a few hundred kilobytes to
// a few megabytes; equal bytes per second across the sizes shows linear time. And the two
// pages written from a text of 100 words.
#include "engine/board_command.h"
#include "render/html_rtf_converter.h"
#include "render/ransom_page.h"
#include "render/rtf_reader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Repeats `piece` until the text reaches `size` bytes.
std::string repeated(const std::string& piece, std::size_t size) {
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    return text;
}

// A document as a rich-text area writes it: tables first, then paragraphs of formatted runs
// with the odd non-ASCII character.
std::string rtfDocument(std::size_t size) {
    const std::string header =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Sans Serif;}"
        "{\\f1\\fnil Courier;}}{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
        "{\\*\\generator zivureduv;}\\uc1\\pard\\plain\\fs24 ";
    const std::string paragraph =
        "The cut-up snips fall where they may, {\\b bold words} and {\\i slanted ones}, "
        "caf\\u233?s and na\\'efve \\ldblquote quotes\\rdblquote\\tab then {\\cf2\\f1 more "
        "text} in a long line of words that keeps going for a while before it ends.\\par\r\n";
    return repeated(paragraph, size - header.size()).insert(0, header) + "}";
}

// A result as the commands hand it over: mostly plain words, with the report's and the
// poems' line breaks and underlining.
std::string htmlFragment(std::size_t size) {
    return "<HTML><HEAD></HEAD><BODY><BR><U>WORD / # occurences / % of text sample</U><BR>" +
           repeated("<BR>snip / 12 / 0.35% the  words\tof a shuffled text, {cut} up and "
                    "<FONT SIZE=2>glued</FONT> again\n",
                    size) +
           "</BODY></HTML>";
}

void BM_RtfToText(benchmark::State& state) {
    const std::string rtf = rtfDocument(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::rtfToText(rtf));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rtf.size()));
}
BENCHMARK(BM_RtfToText)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void BM_Convert(benchmark::State& state) {
    const std::string html = htmlFragment(std::size_t(state.range(0)));
    const zv::SystemLook look;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            zv::convert(html, look.guiFont, zv::rgb(0, 0, 0), zv::rgb(255, 255, 255), look));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(html.size()));
}
BENCHMARK(BM_Convert)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

const std::string HUNDRED_WORDS = [] {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += i % 3 == 0 ? "Ransom " : i % 3 == 1 ? "notes, " : "cut-up ";
    return text;
}();

void BM_BoardPage(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zv::boardPageOf(HUNDRED_WORDS));
}
BENCHMARK(BM_BoardPage)->Unit(benchmark::kMicrosecond);

// The 100 words as the text area lays them out: 10 display lines of 10 words.
void BM_RansomPage(benchmark::State& state) {
    std::vector<std::string> lines;
    for (int line = 0; line < 10; ++line)
        lines.push_back(HUNDRED_WORDS.substr(line * 70, 70) + (line < 9 ? "\r" : ""));
    for (auto _ : state)
        zv::writeRansomPage(lines, [](std::string_view piece) { benchmark::DoNotOptimize(piece); });
}
BENCHMARK(BM_RansomPage)->Unit(benchmark::kMicrosecond);

} // namespace
