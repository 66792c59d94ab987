/*
 * Prints count values of the generator (default 5), one per line with no trailing newline; --count
 * 0 prints nothing.
 */
#include "cli/command_line.h"
#include "cli/commands.h"

namespace zv::cli {

int runRand(CommandRun& run) {
    const int count = run.intValue("count", 5, 0, 100000000);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            run.output += '\n';
        run.output += std::to_string(run.generator.rand());
    }
    return EXIT_OK;
}

} // namespace zv::cli
