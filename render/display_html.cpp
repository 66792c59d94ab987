#include "render/display_html.h"

#include "render/html_rtf_converter.h"

#include <utility>

namespace zv {

std::optional<std::string> displayDocumentOf(std::string_view html, const FontDescription& font,
                                             const SystemLook& look) {
    return convert(html, font, rgb(0, 0, 0), rgb(0xFF, 0xFF, 0xFF), look);
}

bool displayHtml(TextArea& area, std::string_view html, SelectFirst select) {
    std::optional<std::string> document =
        displayDocumentOf(html, area.chosenFont(), area.systemLook());
    if (!document)
        return false;
    if (select == SelectFirst::Yes)
        area.selectAll();
    area.setConvertedRtf(std::move(*document));
    return true;
}

} // namespace zv
