#pragma once

#include "engine/dialogs.h"
#include "render/text_area.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The board asks for more text than the other commands: a rich-text form this long at least.
constexpr std::size_t BOARD_MIN_RTF_LENGTH = 200;

// The board page of a text, its words cut as the word model cuts them.
std::string boardPageOf(std::string_view plainText);

// The "jumble" command's page: the board page of the area's plain text, or, when the area's
// rich-text form is too short, the minimum-text message and nothing. The area and its undo copy
// are never changed.
std::optional<std::string> boardPageOfArea(const TextArea& area, Dialogs& dialogs);

// The "jumble" command up to its window: the command's page written to `pagePath`; a page that
// cannot be written gives the file-error message. True when the page is written and the window
// may open.
bool writeBoardPage(const TextArea& area, Dialogs& dialogs, const std::string& pagePath);

} // namespace zv
