#include "render/display_html.h"

#include <gtest/gtest.h>

#include <optional>

namespace zv {
namespace {

// Records what displayHtml does to an area.
class RecordingArea : public TextArea {
  public:
    std::string rtf() const override { return content; }
    void setRtf(const std::string& rtf) override {
        content = rtf;
        calls += "set;";
    }
    void selectAll() override { calls += "select;"; }
    void scrollToTop() override { calls += "scroll;"; }
    std::vector<std::string> displayLines() const override { return {}; }
    SystemLook systemLook() const override { return look; }
    FontDescription chosenFont() const override {
        return chosen ? *chosen : TextArea::chosenFont();
    }

    SystemLook look;
    std::optional<FontDescription> chosen;
    std::string content = "old";
    std::string calls;
};

TEST(DisplayHtml, SelectsThenReplacesTheContentInTheGuiFont) {
    RecordingArea area;
    area.look.guiFont = {"Mono", 12};
    displayHtml(area, "x");
    EXPECT_EQ(area.calls, "select;set;");
    EXPECT_EQ(area.content, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Mono;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}"
                            "\\pard\\plain\\tx0\\fs24x}");
}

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

TEST(DisplayHtml, WebFillDoesNotSelect) {
    RecordingArea area;
    displayHtml(area, "x", SelectFirst::No);
    EXPECT_EQ(area.calls, "set;");
}

} // namespace
} // namespace zv
