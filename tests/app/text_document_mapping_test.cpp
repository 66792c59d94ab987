/*
 * Runs the round-trip and single-case checks on the QTextDocument mapping declared in
 * app/text_document_mapping.h. Every sample written with replaceContent must read back equal
 * through styledDocumentOf. A line feed must stay in one block, unformatted text must resolve
 * against the default font, and replacing content must leave no undo step.
 */
#include "app/text_document_mapping.h"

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

INSTANTIATE_TEST_SUITE_P(Contents, MappingRoundTrip, ::testing::ValuesIn(samples::all()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextDocumentMapping, LineFeedInsideARunIsALineBreakNotAParagraph) {
    QTextDocument qtDocument;
    replaceContent(qtDocument, samples::runs({{"one\ntwo", plain()}}));
    // One block means the "\n" became a line break within the paragraph rather than a paragraph
    // end.
    EXPECT_EQ(qtDocument.blockCount(), 1);
}

TEST(TextDocumentMapping, UnsetPropertiesAreResolvedAgainstTheDefaultFont) {
    QTextDocument qtDocument;
    qtDocument.setDefaultFont(QFont("Courier", 10));
    qtDocument.setPlainText("typed");
    // Text set with no format of its own must read back as plain(), the format resolved from the
    // Courier 10 default.
    EXPECT_EQ(styledDocumentOf(qtDocument), StyledDocument::fromPlainText("typed", plain()));
}

TEST(TextDocumentMapping, ReplacingIsNoStepOfTheEditorsOwnUndo) {
    QTextDocument qtDocument;
    replaceContent(qtDocument, StyledDocument::fromPlainText("new", plain()));
    // Replacing content adds no undo step, while undo stays enabled for later typing.
    EXPECT_FALSE(qtDocument.isUndoAvailable());
    EXPECT_TRUE(qtDocument.isUndoRedoEnabled());
}

} // namespace
} // namespace zv
