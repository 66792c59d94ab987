/*
 * Checks how a fetched page's charset is found, in the Content-Type header or in a <meta> near the
 * page's start, and how decodePage turns the page bytes into UTF-8. A byte-order mark wins over
 * the header, and the header wins over the meta. Bytes that are not valid in the chosen charset
 * become U+FFFD.
 */
#include "words_service/page_decoding.h"

#include <gtest/gtest.h>

namespace {

TEST(PageDecoding, FindsTheDeclaredCharset) {
    // Names come back lowercase with their quotes stripped, and a missing charset gives an empty
    // string.
    EXPECT_EQ(zv::charsetOfContentType("text/html; charset=ISO-8859-1"), "iso-8859-1");
    EXPECT_EQ(zv::charsetOfContentType("text/html;charset=\"UTF-8\""), "utf-8");
    EXPECT_EQ(zv::charsetOfContentType("text/html"), "");
    EXPECT_EQ(zv::charsetOfMeta("<head><META CHARSET=windows-1252>"), "windows-1252");
    EXPECT_EQ(zv::charsetOfMeta("<meta http-equiv=\"Content-Type\" "
                                "content=\"text/html; charset=iso-8859-1\">"),
              "iso-8859-1");
    // Only a <meta> tag counts, and 1100 bytes of spaces before one put it out of the search's
    // reach.
    EXPECT_EQ(zv::charsetOfMeta("<meta name=\"x\"><p>charset=koi8-r</p>"), "");
    EXPECT_EQ(zv::charsetOfMeta(std::string(1100, ' ') + "<meta charset=latin1>"), "");
}

struct DecodeCase {
    std::string page;
    const char* contentType;
    const char* utf8;
};

TEST(PageDecoding, TurnsThePageIntoUtf8) {
    // The iso-8859-1 case turns 0x93, 0x94 and 0x80 into curly quotes and the euro sign, as
    // Windows-1252 does.
    const DecodeCase cases[] = {
        {"caf\xC3\xA9", "text/html", "caf\xC3\xA9"},
        {"caf\xE9", "text/html; charset=windows-1252", "caf\xC3\xA9"},
        {"\x93q\x94 \x80", "text/html; charset=iso-8859-1", "\u201Cq\u201D \u20AC"},
        {"<meta charset=windows-1252>caf\xE9", "", "<meta charset=windows-1252>caf\xC3\xA9"},
        // The header comes before the page's own declaration.
        {"<meta charset=windows-1252>caf\xC3\xA9", "text/html; charset=utf-8",
         "<meta charset=windows-1252>caf\xC3\xA9"},
        // A byte-order mark comes before both.
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "text/html; charset=windows-1252", "caf\xC3\xA9"},
        // Bytes that are no UTF-8 each become U+FFFD, in an unknown charset too.
        {"a\xE9z \xC3 \xED\xA0\x80", "",
         "a\xEF\xBF\xBDz \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a\xFF", "text/html; charset=shift_jis", "a\xEF\xBF\xBD"},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(zv::decodePage(c.page, c.contentType), c.utf8) << c.page;
}

} // namespace
