#pragma once

#include "render/text_area.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

enum class SelectFirst { Yes, No };

// The document an HTML fragment is shown as: converted in `font`, black on white. Nothing when
// the fragment cannot be converted (a closing tag without its opening tag).
std::optional<std::string> displayDocumentOf(std::string_view html, const FontDescription& font,
                                             const SystemLook& look);

// Shows an HTML fragment in `area`: converts it in the area's chosen font, black on white, and
// replaces the area's whole content with the document. The web page fill shows its answer
// without selecting first. False, with the area left as it was, when the fragment cannot be
// converted (a closing tag without its opening tag).
bool displayHtml(TextArea& area, std::string_view html, SelectFirst select = SelectFirst::Yes);

} // namespace zv
