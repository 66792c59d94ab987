// Feeds arbitrary bytes to the word service's extraction as a page. Besides ending cleanly,
// the words must be valid UTF-8, hold no character the program's HTML converter reads as
// markup, and be separated by single spaces.
#include "render/text_encoding.h"
#include "words_service/page_decoding.h"
#include "words_service/page_words.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(const std::string& words) {
    if (words.find_first_of("<>&\t\r\n") != std::string::npos ||
        words.find("  ") != std::string::npos ||
        (!words.empty() && (words.front() == ' ' || words.back() == ' ')))
        std::abort();
    std::size_t position = 0;
    char32_t character = 0;
    while (position < words.size())
        if (!zv::decodeUtf8(words, position, character))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const contentTypes[] = {"", "text/html; charset=windows-1252",
                                               "text/html; charset=utf-8"};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte picks the header's charset, 0 included.
    const char* contentType = size > 0 ? contentTypes[data[0] % 3] : "";
    const std::string page = zv::decodePage(bytes, contentType);
    if (const auto words = zv::pageWords(page))
        check(*words);
    check(zv::textWords(page));
    return 0;
}
