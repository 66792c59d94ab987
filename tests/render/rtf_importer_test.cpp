/*
 * Tests importRtf, which builds a StyledDocument from RTF. Most cases compare plainText() against
 * tables of inputs. One document of the kind the converter writes is checked run by run, format by
 * format, and for the alignment of each paragraph. Malformed input must keep whatever text can be
 * read. Very deep nesting must still end, and each group must restore the formatting of the group
 * around it when it closes.
 */
#include "render/rtf_importer.h"
#include "render/styled_document_printing.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(RtfImporter, ReadsTheTextOfTheBody) {
    const struct {
        std::string rtf;
        std::string text;
    } cases[] = {
        {"", ""},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard Hello\\par World\\par}",
         "Hello\nWorld\n"},
        {"{\\rtf1 a\\line b\\tab c}", "a\nb\tc"},
        {"{\\rtf1 one\r\ntwo\\par\r\nthree}", "onetwo\nthree"},
        {"{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
        {"{\\rtf1 caf\\'e9 \\'80\\'81}", "caf\xC3\xA9 \xE2\x82\xAC\xC2\x81"},
        {"{\\rtf1 caf\xC3\xA9}", "caf\xC3\xA9"}, // raw UTF-8 as the converter writes it
        {"{\\rtf1\\uc1 \\u233?\\u-10179?\\u-8704?}", "\xC3\xA9\xF0\x9F\x98\x80"},
        {"{\\rtf1\\uc2 \\u233\\'e9\\'e9x{\\uc0\\u8364 y}}", "\xC3\xA9x\xE2\x82\xACy"},
        {"{\\rtf1 \\u-10179?z}", "\xEF\xBF\xBDz"}, // a lone surrogate
        {"{\\rtf1 b\\b0 old\\fs20 , \\b1 new}", "bold, new"},
        {"{\\rtf1{\\*\\unknownword text}{\\unknownword kept}}", "kept"},
        {"{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}x}", "x"},
        {"{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\pict\\bin4 {}}}}y}", "y"},
        {"{\\rtf1 \\lquote a\\rquote  \\emdash}", "\xE2\x80\x98"
                                                  "a\xE2\x80\x99 \xE2\x80\x94"},
        {"{\\rtf1\\margt120\\li120\\nowwrap\\tx0 m}", "m"},
        {"{\\rtf1 \\par\\trowd \\trgaph108\\cellx1500\\intbl \\par a\\cell \\par b\\cell \\row }",
         "\n\na\nb"},
        {"{\\rtf1 x\\\ny}", "x\ny"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(importRtf(c.rtf).plainText(), c.text) << c.rtf;
    }
}

// A run starts wherever the format changes: the \line, the underlined WORD, the second \line, red,
// bold, then x. \cf3 and \highlight2 index the colour table, where entry 3 is red and entry 2 is
// white. The \qc inside the last group centres the paragraph its \par ends. The empty paragraph
// that follows has no alignment.
TEST(RtfImporter, ReadsWhatTheConverterWrites) {
    const StyledDocument document =
        importRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Sans Serif;}"
                  "{\\f1\\fnil\\fcharset0 courier;}}{\\colortbl ;\\red0\\green0\\blue0;"
                  "\\red255\\green255\\blue255;\\red255\\green0\\blue0;}\\pard\\plain\\tx0\\fs24"
                  "{\\margt120\\margb120\\li120\\ri120\\line \\ul1 WORD\\ulnone \\line }\r\n"
                  "{\\cf3\\highlight2\\fs20\\f1 red}\r\n\\b1 bold\\b0 {\\qc x\\par }}");
    EXPECT_EQ(document.plainText(), "\nWORD\nredboldx\n");
    ASSERT_EQ(document.paragraphs().size(), 2u);
    const std::vector<TextRun>& runs = document.paragraphs()[0].runs();
    ASSERT_EQ(runs.size(), 6u);

    // Each expected format starts from base and changes only what the RTF changes.
    CharFormat base;
    base.face = "Sans Serif";
    CharFormat underlined = base;
    underlined.underline = true;
    CharFormat red = base;
    red.face = "courier";
    red.sizeHalfPoints = 20;
    red.textColour = rgb(255, 0, 0);
    red.backgroundColour = rgb(255, 255, 255);
    CharFormat bold = base;
    bold.bold = true;
    const std::vector<TextRun> expected = {{"\n", base}, {"WORD", underlined}, {"\n", base},
                                           {"red", red}, {"bold", bold},       {"x", base}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(document.paragraphs()[0].alignment, Alignment::Centre);
    EXPECT_EQ(document.paragraphs()[1].alignment, std::nullopt);
}

TEST(RtfImporter, ImportsWhatItCanOfMalformedInput) {
    const struct {
        std::string rtf;
        std::string text;
    } cases[] = {
        {"{\\rtf1 open", "open"},
        {"}}x{{y", "xy"},
        {"{\\rtf1 a}}}b", "ab"},
        {"{\\rtf1 trailing\\", "trailing"},
        {"{\\rtf1 hex\\'4", "hex"},
        {"{\\rtf1 bad\\'zz}", "badzz"},
        {"{\\rtf1 \\bin999999999 lost}", ""},
        {"{\\rtf1 \\bin-5 x}", "x"},
        {"{\\rtf1 \\u99999999999999999999? q}", "\xEF\xBF\xBD q"},
        {"{\\rtf1 \\fs-99999999999999 big\\uc999999 \\u65 xyz}", "bigA"},
        {std::string("{\\rtf1 n\0l}", 11), std::string("n\0l", 3)},
        {"{\\rtf1 \xFF\xC3(}", "\xFF\xC3("},
        {"{\\rtf1{\\fonttbl{\\f0 Unended}", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(importRtf(c.rtf).plainText(), c.text) << c.rtf;
    }
}

TEST(RtfImporter, SurvivesDeepNesting) {
    // 100000 groups deep. The \b inside them must end with them, so the last run is not bold.
    const std::string deep = std::string(100000, '{') + "\\b deep" + std::string(100000, '}');
    const StyledDocument document = importRtf("{\\rtf1 " + deep + " after}");
    EXPECT_EQ(document.plainText(), "deep after");
    EXPECT_FALSE(document.paragraphs()[0].runs().back().format.bold);
}

TEST(RtfImporter, EveryGroupGivesBackItsOwnFormatting) {
    // Groups that switch bold on and off alternately, deeper than any fixed stack would hold;
    // each closing brace must bring back the formatting of the group around it.
    const int depth = 10001;
    std::string rtf = "{\\rtf1 ";
    for (int level = 1; level <= depth; ++level)
        rtf += level % 2 ? "{\\b " : "{\\b0 ";
    rtf += "in}out";
    // Tracing: "in" sits at level 10001, which is odd, so it is bold. One brace returns to level
    // 10000 with \b0, where "out" is not bold. The next 10000 braces return to the outer group,
    // where "end" is not bold either, so out and end merge into one run.
    rtf += std::string(depth - 1, '}') + "end}";
    const StyledDocument document = importRtf(rtf);
    std::vector<std::pair<std::string, bool>> boldness;
    for (const TextRun& run : document.paragraphs()[0].runs())
        boldness.emplace_back(run.text, run.format.bold);
    const std::vector<std::pair<std::string, bool>> expected = {{"in", true}, {"outend", false}};
    EXPECT_EQ(boldness, expected);
}

} // namespace
} // namespace zv
