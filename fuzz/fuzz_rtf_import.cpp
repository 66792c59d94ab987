// Imports arbitrary bytes as RTF, then checks that the document survives writing and
// importing again, and that the RTF reader sees the document's plain text in what the
// writer wrote.
#include "render/rtf_importer.h"
#include "render/rtf_reader.h"
#include "render/rtf_writer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const zv::StyledDocument document =
        zv::importRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string rtf = zv::writeRtf(document);
    if (zv::importRtf(rtf) != document) {
        std::abort();
    }
    if (zv::rtfToText(rtf) != document.plainText()) {
        std::abort();
    }
    return 0;
}
