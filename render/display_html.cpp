#include "render/display_html.h"

#include "render/html_rtf_converter.h"

#include <memory>
#include <utility>

namespace zv {

std::optional<std::string> displayDocumentOf(std::string_view html, const FontDescription& font,
                                             const SystemLook& look) {
    return convert(html, font, rgb(0, 0, 0), rgb(0xFF, 0xFF, 0xFF), look);
}

bool displayHtml(TextArea& area, std::string_view html, SelectFirst select) {
    const FontDescription font = area.chosenFont();
    const SystemLook look = area.systemLook();
    std::optional<std::string> text;
    if (area.keepsConvertedText())
        text = convertedTextOfTagFree(html);
    if (text) {
        // Text without tags always converts; the area writes the document if it needs it. The
        // document holds nothing but the shown text, so it is written from the shown text alone,
        // without a copy of the fragment, unless the shown text holds a tag (a carriage return
        // dropped between "<" and a letter makes one).
        auto shown = std::make_shared<const std::string>(std::move(*text));
        auto source = holdsTag(*shown) ? std::make_shared<const std::string>(html) : nullptr;
        if (select == SelectFirst::Yes)
            area.selectAll();
        area.setConvertedText(shown, [source, shown, font, look] {
            return *displayDocumentOf(source ? *source : tagFreeFragmentOf(*shown), font, look);
        });
        return true;
    }
    std::optional<std::string> document = displayDocumentOf(html, font, look);
    if (!document)
        return false;
    if (select == SelectFirst::Yes)
        area.selectAll();
    area.setConvertedRtf(std::move(*document));
    return true;
}

} // namespace zv
