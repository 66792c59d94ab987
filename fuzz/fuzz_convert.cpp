// Feeds arbitrary bytes to the HTML to RTF converter as a fragment. Besides ending cleanly,
// every document it produces must read back through the RTF reader, at most with groups
// that opening tags left open.
#include "render/html_rtf_converter.h"
#include "render/rtf_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::SystemLook look;
    if (size > 0) // the first byte picks the screen resolution, 0 included
        look.pixelsPerInch = data[0];
    const auto rtf = zv::convert(std::string_view(reinterpret_cast<const char*>(data), size),
                                 look.guiFont, zv::rgb(0, 0, 0), zv::rgb(0xFF, 0xFF, 0xFF), look);
    if (rtf) {
        const zv::RtfReadStatus status = zv::readRtf(*rtf).status;
        if (status != zv::RtfReadStatus::Ok && status != zv::RtfReadStatus::UnmatchedBrace)
            std::abort();
    }
    return 0;
}
