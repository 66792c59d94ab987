#include "render/display_html.h"

#include "render/html_rtf_converter.h"

namespace zv {

bool displayHtml(TextArea& area, std::string_view html, SelectFirst select) {
    const auto document =
        convert(html, area.chosenFont(), rgb(0, 0, 0), rgb(0xFF, 0xFF, 0xFF), area.systemLook());
    if (!document)
        return false;
    if (select == SelectFirst::yes)
        area.selectAll();
    area.setRtf(*document);
    return true;
}

} // namespace zv
