#include "app/text_area/qt_text_area.h"

#include "app/text_area/text_document_mapping.h"
#include "render/rtf_importer.h"
#include "render/rtf_writer.h"
#include "styled_samples.h"

#include <QApplication>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace zv {
namespace {

using samples::plain;

class QtTextAreaRoundTrip : public ::testing::TestWithParam<samples::Sample> {};

TEST_P(QtTextAreaRoundTrip, RtfStreamedInComesBackOutUnchanged) {
    QtTextArea area;
    area.setRtf(writeRtf(GetParam().document));
    EXPECT_EQ(styledDocumentOf(*area.document()), GetParam().document);
    EXPECT_EQ(importRtf(area.rtf()), GetParam().document);
}

INSTANTIATE_TEST_SUITE_P(Contents, QtTextAreaRoundTrip, ::testing::ValuesIn(samples::all()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtTextArea, UndoCopyRestoresTheTextWithItsFormatting) {
    QtTextArea area;
    area.setRtf(writeRtf(samples::runs({{"bold ", samples::styled(true, false, false)},
                                        {"red", samples::coloured(rgb(255, 0, 0), 0)}})));
    const StyledDocument before = styledDocumentOf(*area.document());
    area.undoCopy() = area.rtf();
    area.setRtf(writeRtf(StyledDocument::fromPlainText("a command's result", plain("Sans", 24))));
    area.setRtf(area.undoCopy());
    EXPECT_EQ(styledDocumentOf(*area.document()), before);
}

TEST(QtTextArea, TypedTextKeepsTheFontItWasTypedIn) {
    QtTextArea area;
    area.setFont(QFont("Courier", 10));
    area.insertPlainText("typed\tby hand");
    QTextCursor cursor = area.textCursor();
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    const StyledDocument typed = styledDocumentOf(*area.document());

    QtTextArea other;
    other.setRtf(area.rtf());
    EXPECT_EQ(styledDocumentOf(*other.document()), typed);
    CharFormat boldCourier = plain();
    boldCourier.bold = true;
    EXPECT_EQ(typed, samples::runs({{"typed\tby ", plain()}, {"hand", boldCourier}}));
}

TEST(QtTextArea, EmptyOrUnfinishedRtfEmptiesTheArea) {
    for (const std::string rtf : {"", "{\\rtf1"}) {
        QtTextArea area;
        area.setPlainText("old text");
        area.setRtf(rtf);
        EXPECT_TRUE(area.document()->isEmpty()) << rtf;
    }
}

TEST(QtTextArea, AnEmptyAreaStillPassesTheMinimumLengthOfItsRichTextForm) {
    QtTextArea area;
    EXPECT_GE(area.rtf().size(), 10u);
}

TEST(QtTextArea, DisplayLinesFollowTheLayoutOnScreen) {
    QtTextArea area;
    area.setLineWrapMode(QTextEdit::FixedColumnWidth);
    area.setLineWrapColumnOrWidth(20);
    area.setRtf(writeRtf(samples::runs({{"one two three four five six seven\nbreak", plain()}})));
    QTextCursor end(area.document());
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertText("last");

    const std::vector<std::string> lines = area.displayLines();
    ASSERT_GE(lines.size(), 4u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 21u) << line;
        joined += line;
    }
    EXPECT_EQ(joined, "one two three four five six seven\vbreak\rlast");
}

TEST(QtTextArea, SystemLookIsTheApplicationsFontDpiAndPalette) {
    QtTextArea area;
    const SystemLook look = area.systemLook();
    EXPECT_EQ(look.guiFont.face, QApplication::font().family().toStdString());
    EXPECT_LT(look.guiFont.height, 0);
    EXPECT_EQ(look.pixelsPerInch, area.logicalDpiX());
    const QColor window = QApplication::palette().color(QPalette::Window);
    EXPECT_EQ(look.window, rgb(window.red(), window.green(), window.blue()));
}

TEST(QtTextArea, ScrollToTopShowsTheFirstLine) {
    QtTextArea area;
    area.resize(200, 80);
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    area.setRtf(writeRtf(StyledDocument::fromPlainText(text, plain())));
    area.moveCursor(QTextCursor::End);
    area.ensureCursorVisible();
    area.scrollToTop();
    EXPECT_LT(area.cursorRect().top(), area.viewport()->height());
    EXPECT_EQ(area.textCursor().position(), 0);
}

} // namespace
} // namespace zv
