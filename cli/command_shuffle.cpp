/*
 * Shuffles the input's words, its sentences, or the words inside each sentence, through runShuffle
 * on an area holding the input. --mode names the mode, words by default.
 */
#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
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
    // Snips apply to word shuffling only; the other modes use 1 and never read or check --snip.
    const int snipSize = mode == ShuffleMode::Words ? run.intValue("snip", 1, 1, MAX_SNIP_SIZE) : 1;
    return runOnInputArea(run, [&](TextArea& area, Dialogs& dialogs) {
        return runShuffle(area, dialogs, run.generator, mode, snipSize);
    });
}

} // namespace zv::cli
