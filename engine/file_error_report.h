#pragma once

#include "engine/dialogs.h"

#include <string>

namespace zv {

// The caption of the message box that reports a file that cannot be written.
constexpr const char* FILE_ERROR_CAPTION = "Zivureduv";

// Writes the text as it is, replacing the file; when that fails, shows the file-error message
// ("Access to <file> was denied." and so on) and gives false.
bool writeFileReportingErrors(const std::string& path, const std::string& text, Dialogs& dialogs);

} // namespace zv
