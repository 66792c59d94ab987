#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/show_result.h"
#include "engine/word_statistics.h"

namespace zv::cli {

int runStats(CommandRun& run) {
    const StatisticsForm form =
        run.has("words-only") ? StatisticsForm::WordsOnly : StatisticsForm::Report;
    showResult(run, wordStatistics(run.input, form, run.has("filter")));
    return EXIT_OK;
}

} // namespace zv::cli
