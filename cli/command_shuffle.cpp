#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/show_result.h"
#include "engine/shuffle.h"
#include "engine/text_model.h"

namespace zv::cli {

namespace {

ShuffleMode shuffleModeOf(const std::string& name) {
    if (name == "words")
        return ShuffleMode::Words;
    if (name == "sentences")
        return ShuffleMode::Sentences;
    if (name == "inside")
        return ShuffleMode::InsideSentences;
    throw UsageError("--mode needs words, sentences or inside");
}

} // namespace

int runShuffle(CommandRun& run) {
    const ShuffleMode mode = shuffleModeOf(run.value("mode", "words"));
    const int snipSize = mode == ShuffleMode::Words ? run.intValue("snip", 1, 1, 4) : 1;
    showResult(run, collapseSpaces(shuffleText(run.input, mode, snipSize, run.generator)));
    return EXIT_OK;
}

} // namespace zv::cli
