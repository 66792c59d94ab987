#pragma once

#include "cli/command_line.h"

#include <string>

namespace zv::cli {

// Puts a text command's result into run.output: with --raw as it was handed to the text area,
// otherwise as the area shows it afterwards (shown through displayHtml and read back as plain
// text).
void showResult(CommandRun& run, const std::string& result);

} // namespace zv::cli
