#include "render/display_html.h"

#include <gtest/gtest.h>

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

    SystemLook look;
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

TEST(DisplayHtml, FailedConversionEmptiesTheArea) {
    RecordingArea area;
    displayHtml(area, "</font>");
    EXPECT_EQ(area.content, "");
}

TEST(DisplayHtml, WebFillDoesNotSelect) {
    RecordingArea area;
    displayHtml(area, "x", SelectFirst::no);
    EXPECT_EQ(area.calls, "set;");
}

} // namespace
} // namespace zv
