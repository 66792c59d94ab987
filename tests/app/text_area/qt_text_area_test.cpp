#include "app/text_area/qt_text_area.h"

#include "app/text_area/text_document_mapping.h"
#include "render/rtf_importer.h"
#include "render/rtf_writer.h"
#include "styled_samples.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// A text of `count` words of varied lengths, a paragraph every `paragraph` words.
std::string wordsOf(int count, int paragraph) {
    static const char* const words[] = {"a", "cut-up", "of", "sentences,", "snipped", "here"};
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(words[i % 6]) + (i % paragraph == paragraph - 1 ? "\n" : " ");
    return text;
}

// A new text replacing a long one is laid out, and its scroll bar shown or not, as in an area
// that was empty before: texts around the height of the area, where the width beside the bar
// and the width without it can wrap a text to either side of the area's height, and long ones.
TEST(QtTextArea, ANewTextIsLaidOutAsInAnAreaThatWasEmpty) {
    std::vector<std::string> texts = {"", std::string(3000, 'x'), wordsOf(20000, 80)};
    for (int count = 0; count < 400; count += 3)
        texts.push_back(wordsOf(count, count % 2 ? 1000 : 9));
    for (int count = 0; count < 2000; count += 40)
        texts.push_back(wordsOf(count, 1000));
    const std::string longText =
        writeRtf(StyledDocument::fromPlainText(wordsOf(5000, 50), plain()));
    QtTextArea area;
    QtTextArea emptied;
    for (QtTextArea* each : {&area, &emptied}) {
        each->resize(220, 160);
        each->show();
    }
    for (const std::string& text : texts) {
        const std::string rtf = writeRtf(StyledDocument::fromPlainText(text, plain()));
        area.setRtf(longText);
        ASSERT_TRUE(area.verticalScrollBar()->isVisible());
        area.setRtf(rtf);
        emptied.clear();
        emptied.setRtf(rtf);
        EXPECT_EQ(area.verticalScrollBar()->isVisible(), emptied.verticalScrollBar()->isVisible())
            << text;
        EXPECT_EQ(area.document()->size(), emptied.document()->size()) << text;
        EXPECT_EQ(area.displayLines(), emptied.displayLines()) << text;
    }
}

// A text that wraps in a fixed column of 20 characters or in a window 150 pixels wide.
struct Wrapping {
    const char* name;
    QTextEdit::LineWrapMode mode;
    int columnOrWidth;
};
const Wrapping WRAPPINGS[] = {{"fixed column", QTextEdit::FixedColumnWidth, 20},
                              {"window width", QTextEdit::WidgetWidth, 0}};

void wrapAs(QtTextArea& area, const Wrapping& wrapping) {
    area.resize(150, 400);
    area.setLineWrapMode(wrapping.mode);
    if (wrapping.mode == QTextEdit::FixedColumnWidth)
        area.setLineWrapColumnOrWidth(wrapping.columnOrWidth);
    area.show(); // the window's width counts once it is shown
}

// The columns of a line: its characters, a combining mark none of its own.
int columnsOf(const std::string& line) {
    const QString text = QString::fromStdString(line);
    return int(std::count_if(text.begin(), text.end(),
                             [](QChar c) { return !c.isLowSurrogate() && !c.isMark(); }));
}

// The longest stretch of the shown text that offers no break opportunity: Qt takes a time that
// grows with its square to lay it out.
int longestUnbroken(const QTextDocument& document) {
    int longest = 0;
    int length = 0;
    for (const QChar c : document.toPlainText()) {
        length = c.isSpace() || c == QChar(0x200B) ? 0 : length + 1;
        longest = std::max(longest, length);
    }
    return longest;
}

// Whether Qt is given a control character with no glyph to show (tabs and line ends have their
// own layout): it searches every font for each one.
bool showsControlCharacters(const QTextDocument& document) {
    const QString shown = document.toPlainText();
    return std::any_of(shown.begin(), shown.end(),
                       [](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

// Text with words is shown as it is, nothing added, so Qt wraps it as ever: in a window's width
// every line ends with its white space but within a word wider than the window (a fixed
// column of Qt's own may cut a word).
TEST(QtTextArea, WordsAreShownAsTheyAreAndWrapAtTheirBoundaries) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve\t"
                             "thirteen fourteen fifteen sixteen seventeen eighteen " +
                             std::string(900, 'z') + " end";
    for (const Wrapping& wrapping : WRAPPINGS) {
        QtTextArea area;
        wrapAs(area, wrapping);
        area.setRtf(writeRtf(StyledDocument::fromPlainText(text, plain())));
        EXPECT_EQ(area.document()->toPlainText().toStdString(), text) << wrapping.name;
        const std::vector<std::string> lines = area.displayLines();
        EXPECT_EQ(joined(lines), text) << wrapping.name;
        EXPECT_GT(lines.size(), 4u) << wrapping.name;
        if (wrapping.mode == QTextEdit::WidgetWidth) {
            for (std::size_t i = 0; lines[i].find('z') == std::string::npos; ++i)
                EXPECT_TRUE(lines[i].back() == ' ' || lines[i].back() == '\t') << lines[i];
        }
    }
}

// A stretch without white space far longer than any word (a megabyte of one letter would take
// minutes to lay out) wraps anywhere, and control characters are shown as pictures (a
// megabyte of NULs would take many seconds), while the text every command reads, the display lines
// and what is copied stay the text as it came.
TEST(QtTextArea, AStretchWithoutWhiteSpaceWrapsAnywhereAndReadsUnchanged) {
    const std::string letters(5000, 'a');
    const std::string nulBytes(3000, '\0');
    std::string controls; // every control character but tab, line feed and carriage return
    for (int i = 0; i < 150; ++i)
        for (const char c : std::string("\0\x01\x07\x08\x0B\x0C\x1B\x1F", 8))
            controls += c;
    std::string mixed;
    for (int i = 0; i < 800; ++i)
        mixed += i % 2 ? "b\xF0\x9F\x98\x80" : "e\xCC\x81"; // a pair of surrogates, a mark
    CharFormat bold = plain();
    bold.bold = true;
    const struct {
        const char* name;
        StyledDocument document;
    } cases[] = {
        {"one letter", samples::runs({{"start " + letters + " end", plain()}})},
        {"NUL characters", samples::runs({{nulBytes, plain()}})},
        {"control characters among words",
         StyledDocument::fromPlainText("a\x01 b\t" + controls + "\nc" + controls, plain())},
        {"NUL characters across runs", samples::runs({{nulBytes.substr(0, 700), plain()},
                                                      {nulBytes.substr(0, 700) + "x\x0B", bold},
                                                      {"\x1F" + letters.substr(0, 5), plain()}})},
        {"across runs",
         samples::runs(
             {{letters.substr(0, 700), plain()}, {letters.substr(0, 700), bold}, {"x", plain()}})},
        {"surrogates and marks", samples::runs({{mixed, plain()}})},
        {"between paragraphs", StyledDocument::fromPlainText("short\n" + letters, plain())},
    };
    for (const Wrapping& wrapping : WRAPPINGS) {
        for (const auto& c : cases) {
            const std::string name = std::string(wrapping.name) + ", " + c.name;
            QtTextArea area;
            wrapAs(area, wrapping);
            area.setRtf(writeRtf(c.document));
            EXPECT_LE(longestUnbroken(*area.document()), 32) << name;
            EXPECT_FALSE(showsControlCharacters(*area.document())) << name;
            EXPECT_EQ(styledDocumentOf(*area.document()), c.document) << name;
            EXPECT_EQ(importRtf(area.rtf()), c.document) << name;
            const std::vector<std::string> lines = area.displayLines();
            std::string text = joined(lines);
            std::replace(text.begin(), text.end(), '\r', '\n');
            EXPECT_EQ(text, c.document.plainText()) << name;
            EXPECT_GT(lines.size(), 10u) << name;
            if (wrapping.mode == QTextEdit::FixedColumnWidth) {
                for (const std::string& line : lines)
                    EXPECT_LE(columnsOf(line), 21) << name;
            }

            area.selectAll();
            area.copy();
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.document.plainText())
                << name;
        }
    }
}

// Pasted text is shown the same way: the paste reads back as it was copied, and Qt is given no
// long stretch without a break and no control character.
TEST(QtTextArea, PastedStretchesAndControlCharactersAreShownAsLoadedOnes) {
    const struct {
        const char* name;
        std::string pasted;
    } cases[] = {
        {"one letter", std::string(5000, 'a')},
        {"NUL characters", std::string(3000, '\0')},
        {"lines of control characters", "x\x01y\n" + std::string(1500, '\x1B') + "\n\tz\x07"},
        {"words", "plain words\nover two lines"},
    };
    for (const auto& c : cases) {
        QtTextArea area;
        area.setRtf(writeRtf(StyledDocument::fromPlainText("before after", plain())));
        QTextCursor cursor = area.textCursor();
        cursor.setPosition(7);
        area.setTextCursor(cursor);
        QApplication::clipboard()->setText(
            QString::fromUtf8(c.pasted.data(), qsizetype(c.pasted.size())));
        area.paste();
        EXPECT_LE(longestUnbroken(*area.document()), 32) << c.name;
        EXPECT_FALSE(showsControlCharacters(*area.document())) << c.name;
        EXPECT_EQ(styledDocumentOf(*area.document()).plainText(), "before " + c.pasted + "after")
            << c.name;
    }
}

// Typing inside such a stretch adds what is typed, and nothing else.
TEST(QtTextArea, TextTypedInsideAStretchWithoutWhiteSpaceIsRead) {
    const std::string letters(2000, 'a');
    QtTextArea area;
    area.setRtf(writeRtf(StyledDocument::fromPlainText(letters, plain())));
    QTextCursor cursor(area.document());
    for (int at = 40; at > 0; --at) {
        cursor.setPosition(at);
        cursor.insertText("x");
    }
    const std::string text = styledDocumentOf(*area.document()).plainText();
    EXPECT_EQ(std::count(text.begin(), text.end(), 'x'), 40);
    EXPECT_EQ(text.size(), letters.size() + 40);
}

} // namespace
} // namespace zv
