#include "render/display_html.h"

#include "render/html_rtf_converter.h"

namespace zv {

void displayHtml(TextArea& area, std::string_view html, SelectFirst select) {
    if (select == SelectFirst::yes)
        area.selectAll();
    const SystemLook look = area.systemLook();
    const auto document =
        convert(html, area.chosenFont(), rgb(0, 0, 0), rgb(0xFF, 0xFF, 0xFF), look);
    area.setRtf(document ? *document : std::string());
}

} // namespace zv
