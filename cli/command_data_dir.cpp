#include "cli/command_line.h"
#include "cli/commands.h"

namespace zv::cli {

int runDataDir(CommandRun& run) {
    run.output = ZV_DATA_DIR;
    return EXIT_OK;
}

} // namespace zv::cli
