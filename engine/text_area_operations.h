#pragma once

#include "engine/dialogs.h"
#include "render/text_area.h"

#include <memory>
#include <string>
#include <string_view>

namespace zv {

// The area's rich-text form through the RTF reader: paragraph marks come out as line feeds.
// An unreadable rich-text form gives the empty text, on which every command still runs.
// An area that has this text at hand hands it over without streaming anything out.
std::string plainTextOf(const TextArea& area);
// The same text shared with the area when the area holds it, so that a long text is not copied.
std::shared_ptr<const std::string> sharedPlainTextOf(const TextArea& area);
// The same read of a rich-text form already streamed out of an area.
std::string plainTextOf(std::string_view rtf);

// The area's one-level undo: the save replaces the copy, the restore leaves it as it is,
// so a second restore shows the same content again. Before any copy is saved the restore
// leaves the area as it is.
void saveUndo(TextArea& area);
void restoreUndo(TextArea& area);

// Brings the area's first line to the top and takes the wait message away.
void finishEdit(TextArea& area, Dialogs& dialogs);

} // namespace zv
