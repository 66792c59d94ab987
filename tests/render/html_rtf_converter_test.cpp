/*
 * Checks that HTML fragments convert to a fixed RTF shape: a font table, a colour table, a
 * paragraph header, then the body and a closing brace. The fixture strings rebuild that header,
 * and convertWith fills in the look's font plus fixed black and white colours. Parameterised cases
 * pin the body for single constructs. The other tests cover closes that fail, colour and font
 * entries added to the tables, size mapping from the look and from font sizes, margins from the
 * screen resolution, and deep nesting. Randomised runs compare the output with a
 * character-by-character model, with a tag-free rewrite and with the RTF reader.
 */
#include "render/html_rtf_converter.h"
#include "render/rtf_importer.h"
#include "render/rtf_reader.h"
#include "support/corpus_texts.h"

#include "random_pieces.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zv {
namespace {

using namespace std::string_literals;

// Left without its closing brace so that tests can append the font entries a conversion adds (see
// FacesAreLoweredAndReused); documentWithBody closes it.
const std::string FONT_TABLE = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil\fcharset0 Sans Serif;})";
// Entry 0 is the empty auto entry, 1 is black and 2 is white, so colours a conversion adds start
// at index 3, as in the \cf3 expectations below.
const std::string COLOUR_TABLE = R"({\colortbl ;\red0\green0\blue0;\red255\green255\blue255;)";
// Ends in \fs24, the size a default SystemLook yields (height 0 maps to 24 in
// DefaultHeightMapsToHalfPoints), so text starting with a digit or space needs a delimiter after
// it.
const std::string PARAGRAPH = R"(\pard\plain\tx0\fs24)";

std::optional<std::string> convertWith(std::string_view html, const SystemLook& look = {}) {
    return convert(html, look.guiFont, rgb(0, 0, 0), rgb(0xFF, 0xFF, 0xFF), look);
}

// The whole expected document for a default look: both tables closed, the header, the body, and
// one final brace for the \rtf1 group.
std::string documentWithBody(const std::string& body) {
    return FONT_TABLE + "}" + COLOUR_TABLE + "}" + PARAGRAPH + body + "}";
}

// name becomes the gtest parameter name and must be a valid identifier; body is only the part
// between the header and the document's final brace.
struct BodyCase {
    const char* name;
    std::string html;
    std::string body;
};

class ConverterBody : public testing::TestWithParam<BodyCase> {};

TEST_P(ConverterBody, EmitsTheBody) {
    EXPECT_EQ(convertWith(GetParam().html), documentWithBody(GetParam().body));
}

// Notes on the cases: "a\n b" keeps two spaces because a line feed becomes a space without
// counting as one, so the following space is not collapsed. <p> directly after <br> adds one \par
// but otherwise two. A closing tag closes whatever group is innermost, not the named one. Groups
// left open stay open in the output. Pixel values scale by 15 twips at 96 pixels per inch, so
// widths 10 and 20 give \cellx150 and \cellx450 (cumulative), and topmargin 2 gives \margt30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterBody,
    testing::Values(
        BodyCase{"Empty", "", ""},
        BodyCase{"ReportPage", "<HTML><HEAD></HEAD><BODY><BR><U>WORD</U><BR></BODY></HTML>",
                 "{\\margt120\\margb120\\li120\\ri120\\line \\ul1 WORD\\ulnone \\line }\r\n"},
        BodyCase{"FontSize", "<FONT SIZE=2>x</FONT>", "{\\fs20 x}\r\n"},
        BodyCase{"SpacesAndTabCollapse", "a  \tb", "a b"},
        BodyCase{"LineFeedThenSpace", "a\n b", "a  b"},
        BodyCase{"LeadingSpacesDropped", "   \t lead", "lead"},
        BodyCase{"CarriageReturnDropped", "a\r\nb", "a b"},
        BodyCase{"SpacesAfterBreakDropped", "a<br>  b", "a\\line b"},
        BodyCase{"BreakThenParagraph", "<br><p>", "\\line \\par "},
        BodyCase{"ParagraphAfterText", "x<p>y", "x\\par\\par y"},
        BodyCase{"ParagraphAtTheStart", "<p>x", "\\par\\par x"},
        BodyCase{"UnknownTagEndsTheBreak", "<br><center><p>", "\\line \\par\\par "},
        BodyCase{"UnknownTagsGiveNothing", "<html><title>T</title><!-- note -->x", "Tx"},
        BodyCase{"BoldItalicUnderline", "<b>b</b><strong>s</strong><i>i</i><u>u</u>",
                 "\\b1 b\\b0 \\b1 s\\b0 \\i1 i\\i0 \\ul1 u\\ulnone "},
        BodyCase{"RtfCharactersEscaped", "a\\b{c}", "a\\\\b\\{c\\}"},
        BodyCase{"EntitiesNotDecoded", "&amp;&nbsp;", "&amp;&nbsp;"},
        BodyCase{"LessThanBeforeNoTagIsText", "if 1 < 2 and 3 > 2 then", "if 1 < 2 and 3 > 2 then"},
        BodyCase{"LessThanAtTheEndIsText", "a <=b <3 <", "a <=b <3 <"},
        BodyCase{"TagsStillOpenBeforeLetterSlashBangOrQuestion", "a<2<b>x</b><!-- c --><?xml?><i>y",
                 "a<2\\b1 x\\b0 \\i1 y"},
        BodyCase{"HighBytesCopied", "caf\xC3\xA9", "caf\xC3\xA9"},
        BodyCase{"AnchorAndSpan", "<a href=\"x\">l</a><span>s</span>", "{l}\r\n{s}\r\n"},
        BodyCase{"UnquotedHashColourIsBlack", "<font color=#FF0000>r</font>", "{r}\r\n"},
        BodyCase{"UnknownColourNameIsBlack", "<font color=\"red\">r</font>", "{r}\r\n"},
        BodyCase{"WindowColourIsWhite", "<font color=window>w</font>", "{\\cf2 w}\r\n"},
        BodyCase{"DivAligned", "a<div align=center>b</div>c", "a{\\par \\qc b\\par }\r\nc"},
        BodyCase{"DivAfterBreak", "<br><div nowrap>x</div>", "\\line {\\nowwrap x\\par }\r\n"},
        BodyCase{"Table", "<table border=2><col width=10><col width=20><tr><td>x</td></tr></table>",
                 "{\\par\\trowd \\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw2 "
                 "\\trbrdrl\\brdrs\\brdrw2 \\trbrdrb\\brdrs\\brdrw2 \\trbrdrr\\brdrs\\brdrw2 "
                 "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
                 "\\clbrdrr\\brdrw15\\brdrs\\cellx150"
                 "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
                 "\\clbrdrr\\brdrw15\\brdrs\\cellx450"
                 "\\intbl \\par x\\cell \\row }\r\n"},
        BodyCase{"BodyMargins", "<body leftmargin=0 topmargin = \"2\">",
                 "{\\margt30\\margb120\\li0\\ri120"},
        BodyCase{"OpenGroupsLeftOpen", "<font size=7>x", "{\\fs72 x"},
        BodyCase{"UnclosedTagTakesTheRest", "a<b", "a\\b1 "},
        BodyCase{"ClosingTagsNotMatchedByName", "<font size=1><span>x</font></span>",
                 "{\\fs15 {x}\r\n}\r\n"},
        // A digit or space right after a control word's number would be read as part of it.
        BodyCase{"DigitAtTheStart", "1984", " 1984"},
        BodyCase{"DigitAfterBody", "<body>7", "{\\margt120\\margb120\\li120\\ri120 7"},
        BodyCase{"SpaceAfterBody", "a<body> b", "a{\\margt120\\margb120\\li120\\ri120  b"},
        BodyCase{"DigitAfterColumn", "<col width=1>2",
                 "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
                 "\\clbrdrr\\brdrw15\\brdrs\\cellx15 2"},
        BodyCase{"LetterAfterBody", "<body>x", "{\\margt120\\margb120\\li120\\ri120x"}),
    [](const testing::TestParamInfo<BodyCase>& info) { return info.param.name; });

// Bold and underline write inline toggles and open no group (see BoldItalicUnderline), so the
// stray </div> and </a> here find nothing open and the whole conversion yields nullopt.
TEST(Converter, ClosingTagWithNothingOpenFails) {
    EXPECT_EQ(convertWith("</font>"), std::nullopt);
    EXPECT_EQ(convertWith("<b>x</b></div>"), std::nullopt);
    EXPECT_EQ(convertWith("<span>x</span></a>"), std::nullopt);
}

// Only a quoted #RRGGBB value is parsed; the same colour unquoted falls back to black with no \cf
// at all. The new value takes index 3, after black and white.
TEST(Converter, QuotedHashColourJoinsTheColourTable) {
    EXPECT_EQ(convertWith("<font color=\"#FF0000\">r</font>"), FONT_TABLE + "}" + COLOUR_TABLE +
                                                                   "\\red255\\green0\\blue0;}" +
                                                                   PARAGRAPH + "{\\cf3 r}\r\n}");
}

// Colours are matched by value, so hex digits in either case and a bgcolor on body all reuse index
// 3; body's bgcolor is written as \highlight.
TEST(Converter, ColoursAreReusedByValue) {
    const auto rtf = convertWith("<font color='#0000ff'>a</font><font color='#0000FF'>b</font>"
                                 "<body bgcolor='#0000ff'>");
    ASSERT_TRUE(rtf);
    EXPECT_NE(rtf->find(COLOUR_TABLE + "\\red0\\green0\\blue255;}"), std::string::npos);
    EXPECT_NE(
        rtf->find("{\\cf3 a}\r\n{\\cf3 b}\r\n{\\margt120\\margb120\\li120\\ri120\\highlight3 }"),
        std::string::npos);
}

// Green takes index 3 and blue index 4, each added on first use in the order the spans appear.
TEST(Converter, StyleColours) {
    const auto rtf = convertWith("<span style=\"color:'#00ff00'\">g</span>"
                                 "<span style=\"background-color:'#0000ff'\">b</span>");
    ASSERT_TRUE(rtf);
    EXPECT_NE(rtf->find("\\red0\\green255\\blue0;\\red0\\green0\\blue255;}"), std::string::npos);
    // "color" is found first inside "background-color", so both colours change.
    EXPECT_NE(rtf->find("{\\cf3 g}\r\n{\\cf4\\highlight4 b}\r\n"), std::string::npos);
}

// Each system colour name takes its value from the matching SystemLook field, and the three values
// are appended as entries 3, 4 and 5 in the order of the tags.
TEST(Converter, SystemColourNamesUseTheLook) {
    SystemLook look;
    look.buttonFace = rgb(1, 2, 3);
    look.buttonText = rgb(4, 5, 6);
    look.windowText = rgb(7, 8, 9);
    const auto rtf =
        convertWith("<font color=buttonface><font color=buttontext><font color=windowtext>", look);
    ASSERT_TRUE(rtf);
    EXPECT_NE(rtf->find(COLOUR_TABLE + "\\red1\\green2\\blue3;\\red4\\green5\\blue6;"
                                       "\\red7\\green8\\blue9;}"),
              std::string::npos);
}

// Faces are lowercased before they are compared, so both spellings share \f1. "sans serif" matches
// the default Sans Serif entry after lowering and reuses \f0 instead of adding an entry.
TEST(Converter, FacesAreLoweredAndReused) {
    const auto rtf =
        convertWith("<font face=\"Times New Roman\">a</font><FONT FACE=\"TIMES new roman\">b"
                    "</font><font face='sans serif'>c</font>");
    ASSERT_TRUE(rtf);
    EXPECT_EQ(*rtf, FONT_TABLE + "{\\f1\\fnil\\fcharset0 times new roman;}}" + COLOUR_TABLE + "}" +
                        PARAGRAPH + "{\\f1 a}\r\n{\\f1 b}\r\n{\\f0 c}\r\n}");
}

// A 40-character face keeps only its first 31 characters. The second face, a}b{c\, has its braces
// and backslash escaped inside the font entry.
TEST(Converter, FaceNamesAreCutAndEscaped) {
    const auto rtf = convertWith("<font face=\"" + std::string(40, 'x') +
                                 "\"></font>"
                                 "<font face=\"a}b{c\\\"></font>");
    ASSERT_TRUE(rtf);
    EXPECT_NE(rtf->find("{\\f1\\fnil\\fcharset0 " + std::string(31, 'x') + ";}"),
              std::string::npos);
    EXPECT_NE(rtf->find("{\\f2\\fnil\\fcharset0 a\\}b\\{c\\\\;}"), std::string::npos);
    EXPECT_EQ(rtfToText(*rtf), ""); // the font table stays one balanced group
}

// A semicolon inside a face name is written as the hex escape \'3b so that it is not taken as the
// end of the font entry; the importer reads both faces back with their semicolons.
TEST(Converter, SemicolonsInFaceNamesKeepTheFontTableWhole) {
    const auto rtf = convertWith("<font face=\"x;y\">a</font><font face=\";\">b</font>");
    ASSERT_TRUE(rtf);
    EXPECT_NE(rtf->find("{\\f1\\fnil\\fcharset0 x\\'3by;}"), std::string::npos);
    const StyledDocument document = importRtf(*rtf);
    ASSERT_EQ(document.paragraphs().size(), 1u);
    const std::vector<TextRun>& runs = document.paragraphs()[0].runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].format.face, "x;y");
    EXPECT_EQ(runs[1].format.face, ";");
}

// Tags nested as deep as a text area's content can take them read back as text, and the
// formatting of each level comes back when its tag closes.
TEST(Converter, DeeplyNestedTagsReadBack) {
    // Each tag kind is nested 10000 deep; the converted RTF must still read as text and keep the
    // x.
    for (const std::string tag : {"a", "font", "span", "div", "table"}) {
        std::string html;
        for (int i = 0; i < 10000; ++i)
            html += "<" + tag + ">";
        html += "x";
        for (int i = 0; i < 10000; ++i)
            html += "</" + tag + ">";
        const auto rtf = convertWith(html);
        ASSERT_TRUE(rtf) << tag;
        const std::optional<std::string> text = rtfToText(*rtf);
        ASSERT_TRUE(text) << tag;
        EXPECT_NE(text->find('x'), std::string::npos) << tag;
    }
    // Sizes 1 and 7 alternate 10000 deep. One </font> closes only the innermost size-7 group, so
    // "out" returns to size 1 (\fs15), which shows that each level's format is restored on close.
    std::string sizes;
    for (int i = 0; i < 5000; ++i)
        sizes += "<font size=1><font size=7>";
    sizes += "in</font>out";
    const auto rtf = convertWith(sizes);
    ASSERT_TRUE(rtf);
    const StyledDocument document = importRtf(*rtf);
    const std::vector<TextRun>& runs = document.paragraphs()[0].runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].format.sizeHalfPoints, 72);
    EXPECT_EQ(runs[1].format.sizeHalfPoints, 15);
}

// With MAX_TAG_TEXT - 5 spaces, size=1 ends past the limit and is dropped, while the font tag
// still opens its group. With seven spaces fewer the whole tag fits and size=1 gives \fs15.
TEST(Converter, TagTextBeyondItsLimitIsIgnored) {
    const std::string padding(MAX_TAG_TEXT - 5, ' ');
    EXPECT_EQ(convertWith("<font" + padding + "size=1>x"), documentWithBody("{x"));
    EXPECT_EQ(convertWith("<font" + padding.substr(7) + "size=1>x"), documentWithBody("{\\fs15 x"));
}

// The look's font height maps in steps to half points: 40 gives 72 and 20 gives 36. Heights below
// 8, including zero and negatives, give 24.
TEST(Converter, DefaultHeightMapsToHalfPoints) {
    const std::pair<int, int> cases[] = {{40, 72}, {36, 72}, {24, 48}, {20, 36},
                                         {16, 32}, {14, 28}, {12, 24}, {10, 20},
                                         {8, 18},  {7, 24},  {0, 24},  {-16, 24}};
    for (const auto& [height, halfPoints] : cases) {
        SystemLook look;
        look.guiFont.height = height;
        const auto rtf = convertWith("", look);
        ASSERT_TRUE(rtf);
        EXPECT_NE(rtf->find("\\tx0\\fs" + std::to_string(halfPoints) + "}"), std::string::npos)
            << height;
    }
}

// Sizes 1 to 7 map to 15, 20, 24, 27, 36, 48 and 72. Anything else (zero, signs, out of range,
// overflowing digits) maps as size 3 does. A size equal to the default 24 writes no \fs, but the
// group still opens.
TEST(Converter, FontSizeAttributeMapsToHalfPoints) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "\\fs15 "}, {"2", "\\fs20 "}, {"3", ""},        {"4", "\\fs27 "},
        {"5", "\\fs36 "}, {"6", "\\fs48 "}, {"7", "\\fs72 "}, {"8", ""},
        {"0", ""},        {"-1", ""},       {"+2", ""},       {"99999999999999", ""}};
    for (const auto& [size, rtf] : cases)
        EXPECT_EQ(convertWith(std::string("<font size=") + size + ">"),
                  documentWithBody("{"s + rtf))
            << size;
}

// Every step of the height mapping, one below, at and one above each of its edges: moving an
// edge by one or two shows in one of the rows.
TEST(Converter, DefaultHeightStepsChangeAtTheirEdges) {
    // The step edges traced: 8-9 gives 18, 10-11 gives 20, 12-13 gives 24, 14-15 gives 28, 16-17
    // gives 32, 18-23 gives 36, 24-35 gives 48, 36 and up gives 72. Anything under 8 gives 24.
    const std::pair<int, const char*> cases[] = {
        {7, "\\fs24"},  {8, "\\fs18"},  {9, "\\fs18"},  {10, "\\fs20"}, {11, "\\fs20"},
        {12, "\\fs24"}, {13, "\\fs24"}, {14, "\\fs28"}, {15, "\\fs28"}, {16, "\\fs32"},
        {17, "\\fs32"}, {18, "\\fs36"}, {19, "\\fs36"}, {23, "\\fs36"}, {24, "\\fs48"},
        {25, "\\fs48"}, {35, "\\fs48"}, {36, "\\fs72"}, {37, "\\fs72"}, {-1, "\\fs24"}};
    for (const auto& [height, size] : cases) {
        SystemLook look;
        look.guiFont.height = height;
        EXPECT_EQ(convertWith("", look),
                  FONT_TABLE + "}" + COLOUR_TABLE + "}" + "\\pard\\plain\\tx0" + size + "}")
            << height;
    }
}

// A chosen size above zero wins over the height; zero and below leave the height's size.
TEST(Converter, ChosenSizeWinsFromOneHalfPointUp) {
    // Height 18 alone would give \fs36; a positive halfPoints replaces that value directly,
    // without any step mapping.
    const std::pair<int, const char*> cases[] = {
        {-1, "\\fs36"}, {0, "\\fs36"}, {1, "\\fs1"}, {2, "\\fs2"}};
    for (const auto& [halfPoints, size] : cases) {
        SystemLook look;
        look.guiFont.height = 18;
        look.guiFont.halfPoints = halfPoints;
        EXPECT_EQ(convertWith("", look),
                  FONT_TABLE + "}" + COLOUR_TABLE + "}" + "\\pard\\plain\\tx0" + size + "}")
            << halfPoints;
    }
}

// Every font size from below the first to above the last, in a default size none of them
// maps to, so that each size shows.
TEST(Converter, EveryFontSizeAndBothEndsOfTheRange) {
    // The default is set to 30, which no font size maps to, so every size writes its \fs.
    // Out-of-range values show here as \fs24, the size-3 value.
    const std::pair<const char*, const char*> cases[] = {
        {"-1", "\\fs24 "}, {"0", "\\fs24 "}, {"1", "\\fs15 "}, {"2", "\\fs20 "}, {"3", "\\fs24 "},
        {"4", "\\fs27 "},  {"5", "\\fs36 "}, {"6", "\\fs48 "}, {"7", "\\fs72 "}, {"8", "\\fs24 "}};
    SystemLook look;
    look.guiFont.halfPoints = 30;
    for (const auto& [size, rtf] : cases)
        EXPECT_EQ(convertWith(std::string("<font size=") + size + ">x", look),
                  FONT_TABLE + "}" + COLOUR_TABLE + "}\\pard\\plain\\tx0\\fs30{"s + rtf + "x}")
            << size;
}

// Margins are 8 pixels in twips: 1440 / 120 = 12 twips per pixel gives 96, and the fallback 96
// pixels per inch gives 15 per pixel, so 120.
TEST(Converter, MarginsFollowTheScreenResolution) {
    SystemLook look;
    look.pixelsPerInch = 120; // 12 twips per pixel
    EXPECT_EQ(convertWith("<body>", look), documentWithBody("{\\margt96\\margb96\\li96\\ri96"));
    look.pixelsPerInch = 0; // no resolution reported: taken as 96
    EXPECT_EQ(convertWith("<body>", look), documentWithBody("{\\margt120\\margb120\\li120\\ri120"));
}

// 1000 columns of width 1 accumulate to \cellx15000 (1000 × 15 twips), and each short tag expands
// to a long border run, so the output exceeds four times the input.
TEST(Converter, OutputGrowsPastTwiceTheInput) {
    std::string html = "<table>";
    for (int i = 0; i < 1000; ++i)
        html += "<col width=1><p>";
    const auto rtf = convertWith(html);
    ASSERT_TRUE(rtf);
    EXPECT_GT(rtf->size(), 4 * html.size());
    EXPECT_NE(rtf->find("\\cellx15000\\par\\par }"), std::string::npos);
}

// Reading back shows that the delimiter spaces after control words are consumed: "1984" and "42"
// come back without a leading space. <br> reads as one newline and <p> as two.
TEST(Converter, ResultReadsBackAsText) {
    const auto rtf = convertWith("Hello <b>big</b>  {world}<br>1984 <p>end");
    ASSERT_TRUE(rtf);
    EXPECT_EQ(rtfToText(*rtf), "Hello big {world}\n1984 \n\nend");
    EXPECT_EQ(rtfToText(*convertWith("42 is the answer")), "42 is the answer");
}

// The text between tags written character by character, as the converter's rules say: white
// space collapses to one space (none at the start or after a line break), a line feed alone
// becomes a space, a carriage return goes, RTF's own characters are escaped, and a digit or
// space right after a control word's number is set off from it.
std::string literalTextBody(const std::vector<std::string>& pieces) {
    std::string body;
    // Starts true so that white space at the start of the body is dropped.
    bool atSpace = true;
    // Set by <br>: spaces and tabs stay dropped until ordinary text follows.
    bool lineBroken = false;
    bool controlWordOpen = true; // after the header's "\fs24"
    // Writes a delimiter space first when a digit or space would otherwise run into the header's
    // \fs24; after any other character nothing needs setting off.
    const auto emit = [&](char c) {
        if (controlWordOpen && ((c >= '0' && c <= '9') || c == ' '))
            body += ' ';
        controlWordOpen = false;
        body += c;
    };
    for (const std::string& piece : pieces) {
        if (piece == "<br>") {
            body += "\\line ";
            lineBroken = atSpace = true;
            // "\line " already ends in a space, so text that follows needs no extra delimiter.
            controlWordOpen = false;
            continue;
        }
        for (const char c : piece) {
            if (c == ' ' || c == '\t') {
                if (!lineBroken && !atSpace)
                    emit(' ');
                atSpace = true;
            } else if (c == '\n') {
                if (!atSpace)
                    emit(' ');
            } else if (c == '\\' || c == '{' || c == '}') {
                emit('\\');
                body += c;
                atSpace = false;
            } else if (c != '\r') {
                emit(c);
                lineBroken = atSpace = false;
            }
        }
    }
    return body;
}

// The fixed seed keeps the 3000 rounds reproducible; each round joins 0 to 29 random pieces and
// compares the whole document with the model's.
TEST(Converter, WritesTextAsTheCharacterByCharacterRules) {
    const std::vector<std::string> pieces = {
        "word", "Zeta", "7", "1984", " ", "  ",   "\t",       "\n",   "\r",   "\\",
        "{",    "}",    "-", ";",    "'", "\x01", "\xC3\xA9", "\xFF", "<br>", "a.b,c"};
    std::mt19937 random(24);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> chosen;
        std::string html;
        for (int n = random() % 30; n > 0; --n) {
            chosen.push_back(pieces[random() % pieces.size()]);
            html += chosen.back();
        }
        ASSERT_EQ(convertWith(html), documentWithBody(literalTextBody(chosen))) << html;
    }
}

// The document of a fragment without tags, written again from nothing but its shown text, on
// random fragments of the white space the converter joins or drops and on the authors' prose.
TEST(Converter, TagFreeFragmentOfTheShownTextConvertsToTheSameDocument) {
    // Fragments whose shown text cannot be produced, or which holds a tag, are skipped. For the
    // rest, the rebuilt fragment must give the same shown text and the same RTF as the input.
    const std::vector<std::string> pieces = {"word", " ",     "  ", "\t",   "\n",      "\n ", "\r",
                                             "\r\n", "\v",    "\f", "\x01", "\\",      "{",   "}",
                                             "7",    "&amp;", "<",  ">",    "\xC3\xA9"};
    std::mt19937 random(13);
    std::vector<std::string> fragments;
    for (int round = 0; round < 5000; ++round)
        fragments.push_back(randomPieces(random, pieces, 24));
    // The corpus texts are added after the 5000 random fragments, so both sets go through the same
    // checks.
    const std::vector<std::string>& books = test::corpusTexts();
    fragments.insert(fragments.end(), books.begin(), books.end());
    for (const std::string& html : fragments) {
        const std::optional<std::string> shown = convertedTextOfTagFree(html);
        if (!shown || holdsTag(*shown))
            continue;
        const std::string fragment = tagFreeFragmentOf(*shown);
        ASSERT_EQ(convertedTextOfTagFree(fragment), shown) << html.substr(0, 200);
        ASSERT_EQ(convertWith(fragment), convertWith(html)) << html.substr(0, 200);
    }
}

// Random fragments of the characters and tags the converter reacts to: every conversion
// ends, and every successful one is an RTF document the reader accepts, at most with groups
// that tags opened and left open.
TEST(Converter, SurvivesRandomFragments) {
    // Failed conversions are allowed. A successful one may come back with UnmatchedBrace only from
    // groups that tags left open; any other reader status fails the test.
    const std::string pieces[] = {"<",
                                  ">",
                                  "</font>",
                                  "<font size=2 face='x'>",
                                  "<body>",
                                  "<div>",
                                  "</div>",
                                  "<table border=1>",
                                  "<col width=3>",
                                  "<p>",
                                  "<br>",
                                  " ",
                                  "\n",
                                  "\\",
                                  "{",
                                  "}",
                                  "7",
                                  "a",
                                  "\xC3\xA9",
                                  "\"",
                                  "color=",
                                  "<span style=\"color:'#123456'\">"};
    std::mt19937 random(11);
    for (int round = 0; round < 5000; ++round) {
        std::string html;
        for (int n = random() % 20; n > 0; --n)
            html += pieces[random() % std::size(pieces)];
        const auto rtf = convertWith(html);
        if (rtf) {
            const RtfReadStatus status = readRtf(*rtf).status;
            EXPECT_TRUE(status == RtfReadStatus::Ok || status == RtfReadStatus::UnmatchedBrace)
                << html;
        }
    }
}

} // namespace
} // namespace zv
