#pragma once

#include "cli/area_command.h"

#include <string>

namespace zv::cli {

// True when the catalogue of the database at the path lists a wordbook of that name; else the
// messages say why: the database's own message, or "no wordbook is named NAME", since a
// command on no book would otherwise fail with the database's words or change nothing.
bool findWordbook(const std::string& databasePath, MessageLog& messages, const std::string& name);

} // namespace zv::cli
