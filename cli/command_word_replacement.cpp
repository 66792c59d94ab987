/*
 * Morph and swap each run the effect of the same name on an area holding the input, with the
 * generator and the --db word database path. The zv:: qualifier reaches those effects rather than
 * these functions.
 */
#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/word_database_option.h"
#include "effects/morpher.h"
#include "effects/swapper.h"

namespace zv::cli {

int runMorph(CommandRun& run) {
    const std::string database = wordDatabasePath(run);
    return runOnInputArea(run, [&](TextArea& area, Dialogs& dialogs) {
        return zv::runMorph(area, dialogs, run.generator, database);
    });
}

int runSwap(CommandRun& run) {
    const std::string database = wordDatabasePath(run);
    return runOnInputArea(run, [&](TextArea& area, Dialogs& dialogs) {
        return zv::runSwap(area, dialogs, run.generator, database);
    });
}

} // namespace zv::cli
