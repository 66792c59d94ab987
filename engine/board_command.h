#pragma once

#include "engine/dialogs.h"
#include "render/text_area.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

// The board asks for more text than the other commands: a rich-text form this long at least.
constexpr std::size_t BOARD_MIN_RTF_LENGTH = 200;

// The board page of a text, its words cut as the word model cuts them.
std::string boardPageOf(std::string_view plainText);

// The "jumble" command up to its window: the board page of the area's plain text written to
// `pagePath`. Too short a rich-text form gives the minimum-text message and a page that cannot
// be written the file-error message; then nothing is written or the window must not open. True
// when the page is written. The area and its undo copy are never changed.
bool writeBoardPage(const TextArea& area, Dialogs& dialogs, const std::string& pagePath);

} // namespace zv
