#include "cli/word_database_option.h"

#include "home/home_folder.h"
#include "home/home_folder_setup.h"

namespace zv::cli {

std::string wordDatabasePath(const CommandRun& run) {
    if (run.has(DATABASE_OPTION.name))
        return run.value(DATABASE_OPTION.name, "");
    const std::string home = homeFolder();
    setUpHomeFolder(home, ZV_DATA_DIR);
    return databasePath(home);
}

} // namespace zv::cli
