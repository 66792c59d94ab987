#include "render/rtf_importer.h"
#include "render/rtf_reader.h"
#include "render/utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zv {
namespace {

// The bytes where Windows-1252 differs from Latin-1, as the code page defines them, with the
// bytes on either side. The five bytes the code page leaves undefined stand for the control
// characters of the same number.
const std::pair<unsigned, char32_t> WINDOWS_1252[] = {
    {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E},
    {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
    {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090},
    {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013},
    {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153},
    {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178}, {0xA0, 0x00A0},
};

// UTF-8 of a character below U+10000, written out here so that the test does not lean on the
// encoder it checks.
std::string utf8(char32_t character) {
    if (character < 0x80)
        return std::string(1, char(character));
    if (character < 0x800)
        return {char(0xC0 | character >> 6), char(0x80 | (character & 0x3F))};
    return {char(0xE0 | character >> 12), char(0x80 | (character >> 6 & 0x3F)),
            char(0x80 | (character & 0x3F))};
}

std::string hexEscaped(unsigned byte) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\'%02x", byte);
    return escape;
}

TEST(RtfWindows1252, ReaderAndImporterDecodeEveryByteOfTheCodePage) {
    for (const auto& [byte, character] : WINDOWS_1252) {
        const std::string rtf = "{\\rtf1 <" + hexEscaped(byte) + ">}";
        const std::string expected = "<" + utf8(character) + ">";
        EXPECT_EQ(rtfToText(rtf), expected) << rtf;
        EXPECT_EQ(importRtf(rtf).plainText(), expected) << rtf;
    }
}

// A text file that is not UTF-8 is read as Windows-1252 through the same code page.
TEST(Windows1252, FileTextDecodesEveryByteOfTheCodePage) {
    for (const auto& [byte, character] : WINDOWS_1252) {
        const std::string bytes = {'<', char(byte), '>'};
        EXPECT_EQ(windows1252ToUtf8(bytes), "<" + utf8(character) + ">") << std::hex << byte;
    }
}

} // namespace
} // namespace zv
