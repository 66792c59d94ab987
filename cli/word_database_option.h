#pragma once

#include "cli/command_line.h"

#include <string>

namespace zv::cli {

// The option every command that reads the word database takes.
inline const OptionSpec DATABASE_OPTION{"db", OptionForm::Value};

// The word database a command uses: the file of --db PATH, else the program's own database in
// its home folder, which is set up from the shipped data as the desktop program does at start-up.
std::string wordDatabasePath(const CommandRun& run);

} // namespace zv::cli
