#pragma once

#include "engine/dialogs.h"
#include "render/ransom_page.h"
#include "render/text_area.h"

#include <string>

namespace zv {

// The "ransomnote" command's page: the ransom note page of the area's display lines, as the area
// lays them out, paragraph ends included, handed to `put` piece by piece as it is built. Any
// amount of text will do, and the area and its undo copy are never changed.
void ransomNotePageOf(const TextArea& area, const PagePieces& put);

// The "ransomnote" command up to the system's open action: the command's page written to
// `pagePath` as it is built; a page that cannot be written gives the file-error message. True
// when the page is written.
bool writeRansomNotePage(const TextArea& area, Dialogs& dialogs, const std::string& pagePath);

} // namespace zv
