/*
 * Checks StyledDocument. fromPlainText splits at line feeds and gives the same text back from
 * plainText, empty paragraphs hold no runs, appended pieces of one format merge, and equality
 * looks at run formats and at paragraph alignment.
 */
#include "render/styled_document.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// Collects each paragraph's plain text in order, so a whole document can be compared against one
// vector.
std::vector<std::string> paragraphTexts(const StyledDocument& document) {
    std::vector<std::string> texts;
    for (const Paragraph& paragraph : document.paragraphs()) {
        texts.push_back(paragraph.plainText());
    }
    return texts;
}

TEST(StyledDocument, FromPlainTextSplitsAtLineFeeds) {
    const struct {
        std::string text;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {"", {""}},         {"one", {"one"}},       {"a\nb", {"a", "b"}},
        {"a\n", {"a", ""}}, {"\n\n", {"", "", ""}}, {"tab\there\n\nend", {"tab\there", "", "end"}},
    };
    for (const auto& c : cases) {
        const StyledDocument document = StyledDocument::fromPlainText(c.text);
        EXPECT_EQ(paragraphTexts(document), c.paragraphs) << c.text;
        EXPECT_EQ(document.plainText(), c.text);
    }
}

TEST(StyledDocument, EmptyParagraphsHaveNoRuns) {
    const StyledDocument document = StyledDocument::fromPlainText("\nx");
    EXPECT_TRUE(document.paragraphs()[0].runs().empty());
    EXPECT_EQ(document, StyledDocument::fromPlainText("\nx"));
    // A default document equals the one that an empty text makes, which holds a single empty
    // paragraph.
    EXPECT_EQ(StyledDocument(), StyledDocument::fromPlainText(""));
}

TEST(StyledDocument, NeighbouringRunsOfOneFormatMerge) {
    CharFormat bold;
    bold.bold = true;
    StyledDocument pieces;
    pieces.append("ab", {});
    // The empty bold piece adds no run, so "ab" and "c" join as "abc" and the two bold pieces join
    // as "de", which makes two runs.
    pieces.append("", bold);
    pieces.append("c", {});
    pieces.append("d", bold);
    pieces.append("e", bold);
    ASSERT_EQ(pieces.paragraphs()[0].runs().size(), 2u);
    EXPECT_EQ(pieces.paragraphs()[0].runs()[0].text, "abc");
    EXPECT_EQ(pieces.paragraphs()[0].runs()[1].text, "de");
}

TEST(StyledDocument, EqualityComparesFormatsAndAlignment) {
    CharFormat red;
    red.textColour = rgb(255, 0, 0);
    StyledDocument plain = StyledDocument::fromPlainText("x");
    StyledDocument coloured = StyledDocument::fromPlainText("x", red);
    EXPECT_NE(plain, coloured);
    StyledDocument centred = StyledDocument::fromPlainText("x");
    centred.lastParagraph().alignment = Alignment::Centre;
    EXPECT_NE(plain, centred);
}

} // namespace
} // namespace zv
