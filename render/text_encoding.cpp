/*
 * Converts between Unicode code points, UTF-8 bytes and the Windows-1252 code page. A byte maps to
 * its character through a table for 0x80 to 0x9F, and every other byte maps to the same code point
 * as in Latin-1. The reverse lookup scans that same table. The UTF-8 functions encode one code
 * point, or decode one at a given position and reject ill-formed sequences.
 */
#include "render/text_encoding.h"

namespace zv {

char32_t windows1252Character(unsigned char byte) {
    // Bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
    static const char32_t upperControls[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F)
        return upperControls[byte - 0x80];
    return byte;
}

// Characters below 0x80 and from 0xA0 to 0xFF are their own byte, so only the 32 table entries
// need a search; a character found in none of them gives nothing.
std::optional<unsigned char> windows1252Byte(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (unsigned byte = 0x80; byte <= 0x9F; ++byte)
        if (windows1252Character(static_cast<unsigned char>(byte)) == character)
            return static_cast<unsigned char>(byte);
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t character) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they are written as U+FFFD
    // instead.
    if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF)
        character = 0xFFFD;
    if (character < 0x80) {
        out += char(character);
    } else if (character < 0x800) {
        out += char(0xC0 | (character >> 6));
        out += char(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += char(0xE0 | (character >> 12));
        out += char(0x80 | ((character >> 6) & 0x3F));
        out += char(0x80 | (character & 0x3F));
    } else {
        out += char(0xF0 | (character >> 18));
        out += char(0x80 | ((character >> 12) & 0x3F));
        out += char(0x80 | ((character >> 6) & 0x3F));
        out += char(0x80 | (character & 0x3F));
    }
}

bool decodeUtf8(std::string_view text, std::size_t& position, char32_t& character) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(position);
    std::size_t length;
    char32_t value;
    char32_t smallest;
    if (lead < 0x80) {
        character = lead;
        ++position;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return false;
    }
    // A sequence cut short by the end of the text fails here, before any byte past the end is
    // read.
    if (text.size() - position < length) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(position + i);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        value = value << 6 | (next & 0x3F);
    }
    // Rejects overlong forms, such as 0xE0 0x80 0x80 decoding to 0 below its smallest 0x800, and
    // values past U+10FFFF, such as 0xF4 0x90 0x80 0x80 decoding to 0x110000, and surrogates. On
    // any failure, position and character are left unchanged.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return false;
    }
    character = value;
    position += length;
    return true;
}

} // namespace zv
