/*
 * Checks the two-way mapping between a StyledDocument and a QTextDocument, with replaceContent
 * writing the styled document into Qt and styledDocumentOf reading one back. Each sample from
 * samples::all() must come back from this round trip equal to what went in. Single cases then pin
 * down line feeds inside a run, how unset properties resolve against the default font, the undo
 * history and the faces, sizes and colours of pasted HTML.
 */
#include "app/text_area/text_document_mapping.h"

#include "styled_samples.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace zv {
namespace {

using samples::plain;

class MappingRoundTrip : public ::testing::TestWithParam<samples::Sample> {};

TEST_P(MappingRoundTrip, QtDocumentGivesBackTheSameStyledDocument) {
    QTextDocument qtDocument;
    replaceContent(qtDocument, GetParam().document);
    EXPECT_EQ(styledDocumentOf(qtDocument), GetParam().document);
}

// The lambda names each instantiated test after its sample, so a failing round trip reports which
// content broke.
INSTANTIATE_TEST_SUITE_P(Contents, MappingRoundTrip, ::testing::ValuesIn(samples::all()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextDocumentMapping, LineFeedInsideARunIsALineBreakNotAParagraph) {
    QTextDocument qtDocument;
    replaceContent(qtDocument, samples::runs({{"one\ntwo", plain()}}));
    // A line feed within one run must stay inside a single block, since a count of two would mean
    // it started a new paragraph.
    EXPECT_EQ(qtDocument.blockCount(), 1);
}

TEST(TextDocumentMapping, UnsetPropertiesAreResolvedAgainstTheDefaultFont) {
    QTextDocument qtDocument;
    qtDocument.setDefaultFont(QFont("Courier", 10));
    qtDocument.setPlainText("typed");
    EXPECT_EQ(styledDocumentOf(qtDocument), StyledDocument::fromPlainText("typed", plain()));
}

TEST(TextDocumentMapping, ReplacingIsNoStepOfTheEditorsOwnUndo) {
    QTextDocument qtDocument;
    replaceContent(qtDocument, StyledDocument::fromPlainText("new", plain()));
    // replaceContent leaves nothing to undo, yet undo must stay switched on for the edits that
    // follow.
    EXPECT_FALSE(qtDocument.isUndoAvailable());
    EXPECT_TRUE(qtDocument.isUndoRedoEnabled());
}

TEST(TextDocumentMapping, PastedHtmlKeepsItsFaceSizeAndColours) {
    QTextDocument qtDocument;
    qtDocument.setDefaultFont(QFont("Courier", 10));
    qtDocument.setHtml("<span style=\"font-family:Times; font-size:14pt; color:#ff0000; "
                       "background-color:#ffff00\">x</span>");
    // The HTML asks for 14pt, which the styled format holds as 28 half-points. The document's
    // Courier 10 default must not override the span's own face, size or colours.
    CharFormat expected = samples::plain("Times", 28);
    expected.textColour = rgb(255, 0, 0);
    expected.backgroundColour = rgb(255, 255, 0);
    EXPECT_EQ(styledDocumentOf(qtDocument), samples::runs({{"x", expected}}));
}

} // namespace
} // namespace zv
