#include "render/memory_text_area.h"

#include "render/rtf_writer.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(MemoryTextArea, StreamsItsDocumentOutAndIn) {
    MemoryTextArea area;
    area.setPlainText("one\ttwo\n\xC3\xA9");
    EXPECT_EQ(area.document().plainText(), "one\ttwo\n\xC3\xA9");
    EXPECT_EQ(area.document().paragraphs()[0].runs()[0].format.face, "Sans Serif");

    MemoryTextArea other;
    other.setRtf(area.rtf());
    EXPECT_EQ(other.document(), area.document());
    EXPECT_EQ(other.rtf(), area.rtf());
}

TEST(MemoryTextArea, EmptyRtfEmptiesTheArea) {
    MemoryTextArea area;
    area.setPlainText("text");
    area.setRtf("");
    EXPECT_EQ(area.document(), StyledDocument());
}

TEST(MemoryTextArea, CountsSelectAllAndScrollToTop) {
    MemoryTextArea area;
    area.scrollToTop();
    area.scrollToTop();
    area.selectAll();
    EXPECT_EQ(area.scrollToTopCount(), 2);
    EXPECT_EQ(area.selectAllCount(), 1);
}

TEST(MemoryTextArea, DisplayLinesEndLikeTheRichTextControl) {
    const struct {
        std::string rtf;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"{\\rtf1 Hi!}", {"Hi!"}},
        {"{\\rtf1 a\\par b\\par}", {"a\r", "b\r", ""}},
        {"{\\rtf1 a\\line b\\line\\line c}", {"a\v", "b\v", "\v", "c"}},
    };
    for (const auto& c : cases) {
        MemoryTextArea area;
        area.setRtf(c.rtf);
        EXPECT_EQ(area.displayLines(), c.lines) << c.rtf;
    }
}

} // namespace
} // namespace zv
