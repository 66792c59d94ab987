#include "engine/file_error_report.h"

namespace zv {

bool writeFileReportingErrors(const std::string& path, const std::string& text, Dialogs& dialogs,
                              LinkAtPath link) {
    const auto error = writeTextFile(path, text, link);
    if (error)
        dialogs.showMessage(fileErrorMessage(*error, path), FILE_ERROR_CAPTION);
    return !error;
}

} // namespace zv
