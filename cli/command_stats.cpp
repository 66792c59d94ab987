/*
 * Reports word statistics of the input through runWordStatistics, either as the full report or as
 * words only, with --filter passed on as a flag.
 */
#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/word_statistics.h"

namespace zv::cli {

int runStats(CommandRun& run) {
    const StatisticsForm form =
        run.has("words-only") ? StatisticsForm::WordsOnly : StatisticsForm::Report;
    return runOnInputArea(run, [&](TextArea& area, Dialogs& dialogs) {
        return runWordStatistics(area, dialogs, form, run.has("filter"));
    });
}

} // namespace zv::cli
