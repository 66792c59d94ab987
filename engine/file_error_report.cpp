#include "engine/file_error_report.h"

#include "engine/text_file.h"

namespace zv {

bool writeFileReportingErrors(const std::string& path, const std::string& text, Dialogs& dialogs) {
    const auto error = writeTextFile(path, text);
    if (error)
        dialogs.showMessage(fileErrorMessage(*error, path), FILE_ERROR_CAPTION);
    return !error;
}

} // namespace zv
