#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/show_result.h"
#include "engine/word_shredder.h"

namespace zv::cli {

int runShred(CommandRun& run) {
    const FragmentType type = run.has("suffix") ? FragmentType::Suffix : FragmentType::Prefix;
    showResult(run, shredWords(run.input, type, run.intValue("size", 3, 3, 5)));
    return EXIT_OK;
}

} // namespace zv::cli
