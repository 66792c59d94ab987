/*
 * Prints the path shippedDataFolder gives, with no newline after it.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "home/shipped_data.h"

namespace zv::cli {

int runDataDir(CommandRun& run) {
    run.output = shippedDataFolder();
    return EXIT_OK;
}

} // namespace zv::cli
