/*
 * Checks that rtfToText from the reader and plainText() from importRtf see the same text. Random
 * plain text written with writeRtf must come back exactly from rtfToText. Random HTML fragments go
 * through convert, and importer and reader are compared whenever the reader accepts the result.
 * Both must also drop the same destination groups.
 */
#include "render/html_rtf_converter.h"
#include "render/rtf_importer.h"
#include "render/rtf_reader.h"
#include "render/rtf_writer.h"

#include "random_pieces.h"

#include <gtest/gtest.h>

#include <random>

namespace zv {
namespace {

// The commands read an area as plain text through the RTF reader, while the area itself is
// filled by the importer: both must see the same text in every RTF the program writes.

TEST(RtfPlainTextAgreement, TheReaderGivesBackThePlainTextOfWrittenRtf) {
    // The pieces cover RTF special characters, control bytes, NUL, every UTF-8 length and invalid
    // UTF-8 (\xFF and the cut-off \xE2\x82). All of them must survive writing and reading
    // unchanged.
    const std::vector<std::string> pieces = {"a",
                                             "Zeta",
                                             " ",
                                             "-1",
                                             "\t",
                                             "\n",
                                             "\\",
                                             "{",
                                             "}",
                                             ";",
                                             "?",
                                             "\x01",
                                             "\x1f",
                                             "\x7f",
                                             std::string(1, '\0'),
                                             "\xC3\xA9",
                                             "\xE2\x82\xAC",
                                             "\xEF\xBF\xBF",
                                             "\xF0\x9F\x98\x80",
                                             "\xFF",
                                             "\xE2\x82"};
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = randomPieces(random, pieces, 12);
        // The round trip must be exact, including the bytes that are not UTF-8.
        EXPECT_EQ(rtfToText(writeRtf(StyledDocument::fromPlainText(text))), text);
    }
}

TEST(RtfPlainTextAgreement, ImporterAndReaderSeeTheSameTextInConvertedHtml) {
    const std::vector<std::string> pieces = {
        "word",
        " ",
        "  ",
        "\n",
        "\t",
        "\r",
        "\\",
        "{",
        "}",
        "&amp;",
        "\xC3\xA9",
        "\xF0\x9F\x98\x80",
        "\x01",
        "<b>",
        "</b>",
        "<i>",
        "</i>",
        "<u>",
        "</u>",
        "<br>",
        "<p>",
        "<BR>",
        "<font size=2 color='#ff0000' face=Arial>",
        "</font>",
        "<div align=center>",
        "</div>",
        "<table border=1>",
        "<col width=50>",
        "<tr>",
        "<td>",
        "</td>",
        "</tr>",
        "</table>",
        "<span style='color:#00ff00;background-color:#0000ff'>",
        "</span>",
        "<body bgcolor=window>",
        "</body>",
        "<center>",
        "<html>"};
    std::mt19937 random(11);
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string html = randomPieces(random, pieces, 12);
        // convert gets the HTML, a font, text and background colours, and a SystemLook. An empty
        // result is treated like a refused read and skipped.
        const std::optional<std::string> rtf =
            convert(html, SystemLook{}.guiFont, rgb(0, 0, 0), rgb(255, 255, 255), SystemLook{});
        // Groups left open make the document one the reader refuses.
        const std::optional<std::string> text = rtf ? rtfToText(*rtf) : std::nullopt;
        if (!text) {
            continue;
        }
        EXPECT_EQ(importRtf(*rtf).plainText(), *text) << *rtf;
        ++compared;
    }
    // At least 500 of the 3000 rounds must reach the comparison, so the test cannot pass by having
    // the reader refuse nearly everything.
    EXPECT_GT(compared, 500);
}

// Groups that hold no text of the body, as word processors write them: both readers leave
// out the same ones.
TEST(RtfPlainTextAgreement, ReaderAndImporterLeaveOutTheSameGroups) {
    const char* const destinations[] = {
        "author",     "buptim",   "colortbl", "comment", "creatim",  "doccomm", "fonttbl",
        "footer",     "footerf",  "footerl",  "footerr", "footnote", "ftncn",   "ftnsep",
        "ftnsepc",    "header",   "headerf",  "headerl", "headerr",  "info",    "keywords",
        "nonshppict", "operator", "pict",     "printim", "revtim",   "rxe",     "stylesheet",
        "subject",    "tc",       "title",    "txe",     "xe"};
    for (const char* destination : destinations) {
        // For example, "{\rtf1 a{\fonttbl hidden;}b}" must give "ab" from both readers, so the
        // group's text and its semicolon are dropped.
        const std::string rtf = "{\\rtf1 a{\\" + std::string(destination) + " hidden;}b}";
        EXPECT_EQ(rtfToText(rtf), "ab") << rtf;
        EXPECT_EQ(importRtf(rtf).plainText(), "ab") << rtf;
    }
    // A picture with its stand-in for older readers, and an unknown group marked to be
    // skipped.
    const std::string rtf = "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 89504e47}}"
                            "{\\nonshppict{\\pict\\wmetafile8 0100}old}{\\*\\new x}b}";
    // A \*-marked group and the \nonshppict alternative are both dropped, even with text of their
    // own such as "old".
    EXPECT_EQ(rtfToText(rtf), "ab");
    EXPECT_EQ(importRtf(rtf).plainText(), "ab");
}

} // namespace
} // namespace zv
