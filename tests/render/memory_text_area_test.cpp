/*
 * Tests MemoryTextArea, which can be filled from plain text, a StyledDocument, streamed RTF,
 * converted RTF, or converted text paired with a function that writes its RTF later. Each form
 * must give the same plain text, document, RTF, display lines, undo copy and RTF length as
 * streaming its RTF through the reader would. areasHolding builds one area per form from the same
 * text, and randomPieces supplies reproducible input from fixed seeds.
 */
#include "render/memory_text_area.h"

#include "random_pieces.h"

#include "render/html_rtf_converter.h"
#include "render/rtf_reader.h"
#include "render/rtf_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace zv {
namespace {

// The RTF written by one area, read into another, must reproduce both the document and the
// identical RTF. Plain text gets the Sans Serif face.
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

// Empty RTF leaves an empty document rather than keeping the earlier text.
TEST(MemoryTextArea, EmptyRtfEmptiesTheArea) {
    MemoryTextArea area;
    area.setPlainText("text");
    area.setRtf("");
    EXPECT_EQ(area.document(), StyledDocument());
}

// Only the calls are counted; repeated scrollToTop calls each add one.
TEST(MemoryTextArea, CountsSelectAllAndScrollToTop) {
    MemoryTextArea area;
    area.scrollToTop();
    area.scrollToTop();
    area.selectAll();
    EXPECT_EQ(area.scrollToTopCount(), 2);
    EXPECT_EQ(area.selectAllCount(), 1);
}

// Display lines keep each ending as its own character: \par ends a line with \r and leaves a final
// empty line, and \line ends a line with \v. Even empty input gives one empty line.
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

// The pieces cover RTF's special characters, tabs, line endings, control bytes, multi-byte and
// lone high bytes, and a NUL byte.
const std::vector<std::string> TEXT_PIECES = {"a",
                                              "Zeta",
                                              " ",
                                              "  ",
                                              "-1",
                                              "\t",
                                              "\n",
                                              "\r\n",
                                              "\\",
                                              "{",
                                              "}",
                                              ";",
                                              "?",
                                              "\x01",
                                              "\x7f",
                                              "\xC3\xA9",
                                              "\xE2\x80\x9C",
                                              "\xF0\x9F\x98\x80",
                                              "\xFF",
                                              "\xE2\x82",
                                              "\xED\xA0\x80",
                                              std::string(1, '\0')};

// What a command reads the long way: the area's RTF streamed out and through the RTF reader.
std::string readThroughRtf(const TextArea& area) {
    // A failed read turns into a string that no expected text equals, so the assertion fails
    // instead of dereferencing an empty optional.
    return rtfToText(area.rtf()).value_or("unreadable");
}

// The fancy format puts a semicolon in the face, plus an odd size, bold, underline and a colour;
// odd rounds use it. The text the area holds must equal both the original text and what the reader
// recovers from its RTF.
TEST(MemoryTextArea, HandsOverThePlainTextOfItsRtf) {
    std::mt19937 random(3);
    CharFormat fancy;
    fancy.face = "Times;New";
    fancy.sizeHalfPoints = 31;
    fancy.bold = fancy.underline = true;
    fancy.textColour = rgb(1, 2, 3);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = randomPieces(random, TEXT_PIECES, 24);
        MemoryTextArea typed;
        typed.setPlainText(text, round % 2 ? fancy : CharFormat{});
        ASSERT_EQ(*typed.plainTextAtHand(), readThroughRtf(typed)) << text;
        ASSERT_EQ(*typed.plainTextAtHand(), text);

        // Runs of several formats in paragraphs of several alignments.
        StyledDocument document;
        // Chunks of 3 bytes can split a multi-byte piece across two runs. About one chunk in four
        // starts a new paragraph with one of the four alignments.
        for (std::size_t i = 0; i < text.size(); i += 3) {
            if (random() % 4 == 0)
                document.startParagraph().alignment = Alignment(random() % 4);
            document.append(text.substr(i, 3), random() % 2 ? fancy : CharFormat{});
        }
        MemoryTextArea styled;
        styled.setDocument(document);
        ASSERT_EQ(*styled.plainTextAtHand(), readThroughRtf(styled)) << text;
    }
}

// Converted RTF kept by setConvertedRtf must match an area that imported the same RTF through
// setRtf: the same text, document, RTF and display lines.
TEST(MemoryTextArea, KeepsAConvertedDocumentAsTheImporterWouldTakeIt) {
    const std::vector<std::string> pieces = {"word",
                                             " ",
                                             "\n",
                                             "\t",
                                             "\\",
                                             "{",
                                             "}",
                                             "\xC3\xA9",
                                             "\x01",
                                             "<b>",
                                             "</b>",
                                             "<br>",
                                             "<p>",
                                             "<u>",
                                             "</u>",
                                             "7",
                                             "<font size=2 face=x>",
                                             "</font>",
                                             "<div align=center>",
                                             "</div>",
                                             "<table border=1>",
                                             "<col width=5>",
                                             "<tr>",
                                             "<td>",
                                             "</td>",
                                             "</tr>",
                                             "</table>",
                                             "<body>",
                                             "</body>"};
    std::mt19937 random(9);
    int unreadable = 0;
    for (int round = 0; round < 2000; ++round) {
        const std::string html = randomPieces(random, pieces, 24);
        const std::optional<std::string> rtf =
            convert(html, SystemLook{}.guiFont, rgb(0, 0, 0), rgb(255, 255, 255), SystemLook{});
        if (!rtf)
            continue;
        // Counts RTF that the reader refuses. The final check requires over 100 of these, so
        // documents with groups left open are really exercised.
        unreadable += !rtfToText(*rtf);
        MemoryTextArea imported;
        imported.setRtf(*rtf);
        MemoryTextArea kept;
        kept.setConvertedRtf(*rtf);
        ASSERT_EQ(*kept.plainTextAtHand(), readThroughRtf(imported)) << html;
        ASSERT_EQ(kept.document(), imported.document()) << html;
        ASSERT_EQ(kept.rtf(), imported.rtf()) << html;
        ASSERT_EQ(kept.displayLines(), imported.displayLines()) << html;
    }
    EXPECT_GT(unreadable, 100) << "documents with groups left open, which the reader refuses";
}

// Every setter replaces all earlier content, including a converted text. After setConvertedText
// the plain text is the given string, while the document comes from the RTF that the writer
// function returns.
TEST(MemoryTextArea, EachNewContentReplacesTheWholeOfTheLast) {
    MemoryTextArea area;
    area.setConvertedRtf("{\\rtf1 converted}");
    area.setPlainText("typed");
    EXPECT_EQ(*area.plainTextAtHand(), "typed");
    area.setConvertedRtf("{\\rtf1 converted}");
    EXPECT_EQ(*area.plainTextAtHand(), "converted");
    area.setDocument(StyledDocument::fromPlainText("set"));
    EXPECT_EQ(*area.plainTextAtHand(), "set");
    area.setRtf("{\\rtf1 streamed}");
    EXPECT_EQ(*area.plainTextAtHand(), "streamed");
    area.setConvertedText(std::make_shared<const std::string>("shown"),
                          [] { return std::string("{\\rtf1 written}"); });
    EXPECT_EQ(*area.plainTextAtHand(), "shown");
    EXPECT_EQ(area.document().plainText(), "written");
    area.setPlainText("typed again");
    EXPECT_EQ(*area.plainTextAtHand(), "typed again");
}

// Each form the area can hold its content in, filled from one random text.
std::vector<MemoryTextArea> areasHolding(const std::string& text, std::mt19937& random) {
    // One area per form: plain text with a format, converted RTF of the text in bold, converted
    // text with a deferred writer, and a document.
    std::vector<MemoryTextArea> areas(4);
    CharFormat format;
    format.face = "Serif";
    format.italic = random() % 2 == 0;
    areas[0].setPlainText(text, format);
    const std::string html = "<b>" + text + "</b>";
    const std::optional<std::string> converted =
        convert(html, SystemLook{}.guiFont, rgb(0, 0, 0), rgb(255, 255, 255), SystemLook{});
    // An HTML conversion that fails leaves this area with empty RTF.
    areas[1].setConvertedRtf(converted.value_or(""));
    // The writer captures the conversion result by value, so it stays valid after this function
    // returns.
    areas[2].setConvertedText(std::make_shared<const std::string>(text),
                              [converted] { return converted.value_or(""); });
    areas[3].setDocument(StyledDocument::fromPlainText(text, format));
    return areas;
}

// The undo copy taken before new content is set must read back as exactly the RTF written at that
// moment. The second read shows that reading it does not use it up or change it.
TEST(MemoryTextArea, AKeptUndoCopyReadsAsTheRtfWrittenAtOnce) {
    std::mt19937 random(17);
    for (int round = 0; round < 500; ++round) {
        const std::string text = randomPieces(random, TEXT_PIECES, 24);
        for (MemoryTextArea& area : areasHolding(text, random)) {
            const std::string rtf = area.rtf();
            area.exchangeUndoCopy(area.contentAsUndoCopy());
            area.setPlainText("what a command shows next");
            ASSERT_EQ(area.undoCopy(), rtf) << text;
            ASSERT_EQ(area.undoCopy(), rtf) << "read again: " << text;
        }
    }
}

// rtfReaches(length) must be true exactly when the written RTF has at least that many bytes,
// probed at zero, inside the header, at the header's edges and at the RTF's own length and one
// beyond.
TEST(MemoryTextArea, KnowsItsRtfLengthAsWritingWouldTell) {
    std::mt19937 random(23);
    for (int round = 0; round < 200; ++round) {
        const std::string text = randomPieces(random, TEXT_PIECES, 24);
        for (const MemoryTextArea& area : areasHolding(text, random)) {
            const std::string rtf = area.rtf();
            ASSERT_EQ(rtf.substr(0, RTF_HEADER.size()), RTF_HEADER);
            for (const std::size_t length : {std::size_t(0), std::size_t(10), RTF_HEADER.size(),
                                             RTF_HEADER.size() + 1, rtf.size(), rtf.size() + 1})
                ASSERT_EQ(area.rtfReaches(length), rtf.size() >= length) << text << length;
        }
    }
}

} // namespace
} // namespace zv
