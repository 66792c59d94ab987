/*
 * Builds the ransom note page from the area's display lines and writes it to a file piece by
 * piece, reporting a failed write in a message box.
 */
#include "engine/ransom_note_command.h"

#include "engine/file_error_report.h"

namespace zv {

void ransomNotePageOf(const TextArea& area, const PagePieces& put) {
    writeRansomPage(area.displayLines(), put);
}

bool writeRansomNotePage(const TextArea& area, Dialogs& dialogs, const std::string& pagePath) {
    return writeFileReportingErrors(
        pagePath, [&area](const PagePieces& put) { ransomNotePageOf(area, put); }, dialogs,
        LinkAtPath::ReplacedInOwnFolder);
}

} // namespace zv
