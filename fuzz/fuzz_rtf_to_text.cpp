// Feeds arbitrary bytes to the RTF reader: it must end without a crash, a hang or a
// sanitizer report, whatever the document.
#include "render/rtf_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::readRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
