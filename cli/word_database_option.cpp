#include "cli/word_database_option.h"

#include "home/home_folder.h"
#include "home/home_folder_setup.h"
#include "home/shipped_data.h"

#include <cstdio>

namespace zv::cli {

std::string wordDatabasePath(const CommandRun& run) {
    if (run.has(DATABASE_OPTION.name))
        return run.value(DATABASE_OPTION.name, "");
    const std::string home = homeFolder();
    // The command goes on: what it lacks it reports itself.
    if (const HomeFolderSetUp setUp = setUpHomeFolder(home, shippedDataFolder()); !setUp)
        std::fprintf(stderr, "zivureduv-cli: %s\n", setUp.problem.c_str());
    return databasePath(home);
}

} // namespace zv::cli
