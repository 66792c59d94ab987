#include "cli/command_line.h"
#include "cli/commands.h"

namespace zv::cli {

const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = {
        {"rand", "[--count N]", "print N values of the random generator (default 5)",
         {{"count", true}}, false, runRand},
        {"data-dir", "", "print the folder of the shipped data the program installs from", {},
         false, runDataDir},
    };
    return table;
}

} // namespace zv::cli
