/*
 * Checks displayHtml, which converts HTML to an RTF document and hands it to a text area. A
 * recording area logs each selectAll, setRtf and scroll call. This lets the tests see that the
 * area is selected before its content is replaced, left untouched when conversion fails, and not
 * selected for web fill. The last test compares the shortcut for tag-free text with the long way
 * through convert, rtfToText and setConvertedRtf over thousands of random texts.
 */
#include "render/display_html.h"

#include "random_pieces.h"

#include "render/html_rtf_converter.h"
#include "render/memory_text_area.h"
#include "render/rtf_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace zv {
namespace {

// Records what displayHtml does to an area.
class RecordingArea : public TextArea {
  public:
    std::string rtf() const override { return content; }
    // Each call appends a marker to calls, so a test can compare the order of selectAll and setRtf
    // as one string.
    void setRtf(const std::string& rtf) override {
        content = rtf;
        calls += "set;";
    }
    void selectAll() override { calls += "select;"; }
    void scrollToTop() override { calls += "scroll;"; }
    std::vector<std::string> displayLines() const override { return {}; }
    // This is settable, so a test can show that the document sent does not depend on this answer.
    bool keepsConvertedText() const override { return keepsText; }
    SystemLook systemLook() const override { return look; }
    // Without a chosen font it defers to TextArea's own chosenFont; in that case the first test
    // sees the GUI font Mono used.
    FontDescription chosenFont() const override {
        return chosen ? *chosen : TextArea::chosenFont();
    }

    SystemLook look;
    std::optional<FontDescription> chosen;
    // Content starts as "old", so a failed display shows up as content left unchanged.
    std::string content = "old";
    std::string calls;
    bool keepsText = true;
};

// With no chosen font the GUI font is used: size 12 becomes \fs24 because RTF sizes are in half
// points.
TEST(DisplayHtml, SelectsThenReplacesTheContentInTheGuiFont) {
    RecordingArea area;
    area.look.guiFont = {"Mono", 12};
    displayHtml(area, "x");
    EXPECT_EQ(area.calls, "select;set;");
    EXPECT_EQ(area.content, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Mono;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}"
                            "\\pard\\plain\\tx0\\fs24x}");
}

// The chosen font's third field goes into \fs as it stands, even when the second field is 0. Bold
// and italic add \b and \i before it, and the GUI font Mono must not appear anywhere.
TEST(DisplayHtml, ShowsTheResultInTheAreasChosenFont) {
    const struct {
        FontDescription chosen;
        const char* fontTable;
        const char* size; // with the style before it
    } cases[] = {
        {{"Courier", 15, 30}, "{\\f0\\fnil\\fcharset0 Courier;}", "\\fs30"},
        {{"Arial", 11, 22}, "{\\f0\\fnil\\fcharset0 Arial;}", "\\fs22"},
        {{"Times New Roman", 0, 21}, "{\\f0\\fnil\\fcharset0 Times New Roman;}", "\\fs21"},
        {{"Arial", 11, 22, true}, "{\\f0\\fnil\\fcharset0 Arial;}", "\\b\\fs22"},
        {{"Arial", 11, 22, false, true}, "{\\f0\\fnil\\fcharset0 Arial;}", "\\i\\fs22"},
        {{"Arial", 11, 22, true, true}, "{\\f0\\fnil\\fcharset0 Arial;}", "\\b\\i\\fs22"},
    };
    for (const auto& c : cases) {
        RecordingArea area;
        area.look.guiFont = {"Mono", 12};
        area.chosen = c.chosen;
        displayHtml(area, "x<FONT SIZE=2>y</FONT>");
        EXPECT_NE(area.content.find(c.fontTable), std::string::npos) << area.content;
        EXPECT_NE(area.content.find(std::string("\\pard\\plain\\tx0") + c.size + "x"),
                  std::string::npos)
            << area.content;
        EXPECT_EQ(area.content.find("Mono"), std::string::npos) << area.content;
    }
}

// A closing tag with no matching open tag makes the conversion fail, and then neither selectAll
// nor setRtf is called.
TEST(DisplayHtml, FailedConversionLeavesTheAreaAsItWas) {
    for (const char* html : {"</font>", "a</span>b", "<b>a</b></font>"}) {
        RecordingArea area;
        EXPECT_FALSE(displayHtml(area, html)) << html;
        EXPECT_EQ(area.content, "old") << html;
        EXPECT_EQ(area.calls, "") << html;
    }
    RecordingArea area;
    EXPECT_TRUE(displayHtml(area, "<font>a</font>"));
    EXPECT_EQ(area.calls, "select;set;");
}

// With SelectFirst::No the area is only given the document.
TEST(DisplayHtml, WebFillDoesNotSelect) {
    RecordingArea area;
    displayHtml(area, "x", SelectFirst::No);
    EXPECT_EQ(area.calls, "set;");
}

// A text without tags is shown without writing its document; whatever the area is asked
// afterwards must be what it gives for the document converted and streamed in the long way.
TEST(DisplayHtml, TextWithoutTagsShowsAsItsConvertedDocument) {
    const std::string prose =
        "sacrifice to Hermes, Pan, and the Guardian Deities of the forest. Not\n"
        "long afterwards, as he ascended a small hillock, he saw at its foot a\n"
        "Lion feeding on the Calf. Terrified at the sight, he lifted his eyes and\n"
        "his hands to heaven, and said: \xE2\x80\x9CJust now I vowed to offer a lamb to "
        "the\r\nGuardian Deities of the forest if I could only find out who had robbed\n\n\n"
        "The Hare and the Tortoise\n\n  A HARE one day ridiculed the short feet\t.";
    // The pieces cover RTF's special characters, markup that may or may not form a tag, control
    // characters, broken and four-byte UTF-8, a NUL byte and a slice of the prose.
    const std::vector<std::string> pieces = {"word",
                                             "Zeta",
                                             " ",
                                             "  ",
                                             "\t",
                                             "\n",
                                             "\r",
                                             "\r\n",
                                             "\\",
                                             "{",
                                             "}",
                                             "7",
                                             "-1",
                                             ";",
                                             "<",
                                             "<b",
                                             "1 < 2",
                                             "&amp;",
                                             ">",
                                             "\x01",
                                             "\x7f",
                                             "\v",
                                             "\f",
                                             "\xC3\xA9",
                                             "\xE2\x80\x9C",
                                             "\xF0\x9F\x98\x80",
                                             "\xFF",
                                             "\xE2\x82",
                                             std::string(1, '\0'),
                                             prose.substr(0, 70)};
    // The font name holds a semicolon, the character that ends a font table entry, and the face is
    // bold.
    FontDescription font{"Times;New", 15};
    font.bold = true;
    // A fixed seed makes the random texts the same on each run.
    std::mt19937 random(31);
    std::vector<std::string> texts = {"", prose, prose + "  ", " " + prose, "<\rb>text"};
    for (int round = 0; round < 3000; ++round)
        texts.push_back(randomPieces(random, pieces, 16));
    for (const std::string& html : texts) {
        // The shortcut gives a text exactly when holdsTag finds no tag. That text must match what
        // reading the fully converted document gives.
        const std::optional<std::string> text = convertedTextOfTagFree(html);
        ASSERT_EQ(text.has_value(), !holdsTag(html)) << html;
        if (!text)
            continue;
        const std::optional<std::string> document =
            convert(html, font, rgb(0, 0, 0), rgb(0xFF, 0xFF, 0xFF), SystemLook{});
        ASSERT_TRUE(document) << html;
        ASSERT_EQ(text, rtfToText(*document)) << html;

        // longWay receives the converted document directly, while shown goes through displayHtml.
        // Their plain text, lines and RTF must all agree.
        MemoryTextArea longWay;
        longWay.setChosenFont(font);
        longWay.setConvertedRtf(*document);
        MemoryTextArea shown;
        shown.setChosenFont(font);
        ASSERT_TRUE(displayHtml(shown, html));
        EXPECT_EQ(shown.selectAllCount(), 1);
        ASSERT_EQ(*shown.plainTextAtHand(), *longWay.plainTextAtHand()) << html;
        ASSERT_EQ(shown.displayLines(), longWay.displayLines()) << html;
        ASSERT_EQ(shown.rtf(), longWay.rtf()) << html;

        // Whether or not the area would keep the shown text, it is given the same document.
        for (const bool keepsText : {true, false}) {
            RecordingArea streamed;
            streamed.chosen = font;
            streamed.keepsText = keepsText;
            displayHtml(streamed, html);
            ASSERT_EQ(streamed.content, *document) << html;
            ASSERT_EQ(streamed.calls, "select;set;") << html;
        }
    }
}

} // namespace
} // namespace zv
