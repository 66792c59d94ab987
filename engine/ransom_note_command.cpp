#include "engine/ransom_note_command.h"

#include "engine/file_error_report.h"
#include "render/ransom_page.h"

namespace zv {

std::string ransomNotePageOf(const TextArea& area) {
    return ransomPage(area.displayLines());
}

bool writeRansomNotePage(const TextArea& area, Dialogs& dialogs, const std::string& pagePath) {
    return writeFileReportingErrors(pagePath, ransomNotePageOf(area), dialogs,
                                    LinkAtPath::ReplacedInOwnFolder);
}

} // namespace zv
