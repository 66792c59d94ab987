#pragma once

#include "engine/dialogs.h"
#include "engine/text_file.h"

#include <string>

namespace zv {

// The caption of the message box that reports a file that cannot be written.
constexpr const char* FILE_ERROR_CAPTION = "Zivureduv";

// Writes the text as it is (whole, or made piece by piece as it is written), replacing the file
// (a link at the path as `link` says); when that fails, shows the file-error message ("Access
// to <file> was denied." and so on) and gives false.
bool writeFileReportingErrors(const std::string& path, const std::string& text, Dialogs& dialogs,
                              LinkAtPath link = LinkAtPath::Followed);
bool writeFileReportingErrors(const std::string& path, const TextPieces& text, Dialogs& dialogs,
                              LinkAtPath link = LinkAtPath::Followed);

} // namespace zv
