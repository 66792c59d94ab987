#include "words_service/page_decoding.h"

#include "engine/word_marks.h"
#include "render/text_encoding.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

bool isCharsetCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == ':';
}

// The charset label after the first "charset" in `text`: "charset", optional white space,
// "=", optional white space and quotes, then the label.
std::string charsetAfterKeyword(std::string_view text) {
    const std::string lower = lowerCase(text);
    for (std::size_t at = lower.find("charset"); at != std::string::npos;
         at = lower.find("charset", at + 1)) {
        std::size_t position = at + 7;
        auto skip = [&](std::string_view characters) {
            while (position < lower.size() && characters.find(lower[position]) != std::string::npos)
                ++position;
        };
        skip(" \t\r\n");
        if (position >= lower.size() || lower[position] != '=')
            continue;
        ++position;
        skip(" \t\r\n\"'");
        const std::size_t start = position;
        while (position < lower.size() && isCharsetCharacter(lower[position]))
            ++position;
        if (position > start)
            return lower.substr(start, position - start);
    }
    return {};
}

// The labels browsers read as Windows-1252.
bool isWindows1252(std::string_view charset) {
    static constexpr std::array<std::string_view, 16> labels = {
        "windows-1252", "cp1252", "x-cp1252", "iso-8859-1",    "iso8859-1",  "iso_8859-1",
        "latin1",       "l1",     "cp819",    "ibm819",        "iso-ir-100", "csisolatin1",
        "us-ascii",     "ascii",  "iso88591", "ansi_x3.4-1968"};
    return std::find(labels.begin(), labels.end(), charset) != labels.end();
}

std::string fromWindows1252(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes)
        appendUtf8(utf8, windows1252Character(static_cast<unsigned char>(byte)));
    return utf8;
}

} // namespace

std::string repairedUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    std::size_t position = 0;
    while (position < bytes.size()) {
        // Runs of ASCII go over as they are.
        const std::size_t start = position;
        while (position < bytes.size() && static_cast<unsigned char>(bytes[position]) < 0x80)
            ++position;
        utf8.append(bytes, start, position - start);
        if (position == bytes.size())
            break;
        const std::size_t characterStart = position;
        char32_t character = 0;
        if (decodeUtf8(bytes, position, character)) {
            utf8.append(bytes, characterStart, position - characterStart);
        } else {
            appendUtf8(utf8, U'\uFFFD');
            ++position;
        }
    }
    return utf8;
}

std::string charsetOfContentType(std::string_view contentType) {
    return charsetAfterKeyword(contentType);
}

std::string charsetOfMeta(std::string_view page) {
    const std::string head = lowerCase(page.substr(0, 1024));
    for (std::size_t at = head.find("<meta"); at != std::string::npos;
         at = head.find("<meta", at + 1)) {
        const std::size_t end = head.find('>', at);
        const std::string charset = charsetAfterKeyword(
            std::string_view(head).substr(at, end == std::string::npos ? end : end - at));
        if (!charset.empty())
            return charset;
    }
    return {};
}

std::string decodePage(std::string_view page, std::string_view contentType) {
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    if (page.substr(0, utf8Mark.size()) == utf8Mark)
        return repairedUtf8(page.substr(utf8Mark.size()));
    std::string charset = charsetOfContentType(contentType);
    if (charset.empty())
        charset = charsetOfMeta(page);
    return isWindows1252(charset) ? fromWindows1252(page) : repairedUtf8(page);
}

} // namespace zv
