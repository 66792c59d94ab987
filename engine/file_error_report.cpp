/*
 * Writes a text file and reports a failed write in a message box; the whole-string form wraps its
 * text as one piece and hands it to the piece-by-piece form.
 */
#include "engine/file_error_report.h"

namespace zv {

bool writeFileReportingErrors(const std::string& path, const std::string& text, Dialogs& dialogs,
                              LinkAtPath link) {
    return writeFileReportingErrors(
        path, [&text](const std::function<void(std::string_view)>& put) { put(text); }, dialogs,
        link);
}

bool writeFileReportingErrors(const std::string& path, const TextPieces& text, Dialogs& dialogs,
                              LinkAtPath link) {
    const auto error = writeTextFile(path, text, link);
    if (error)
        dialogs.showMessage(fileErrorMessage(*error, path), FILE_ERROR_CAPTION);
    return !error;
}

} // namespace zv
