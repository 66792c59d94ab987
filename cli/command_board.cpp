#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/board_command.h"

namespace zv::cli {

int runBoard(CommandRun& run) {
    run.output = boardPageOf(run.input);
    return EXIT_OK;
}

} // namespace zv::cli
