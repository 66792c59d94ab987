/*
 * Tests writeRtf against exact output: a fixed header with the font and colour tables, then the
 * body, then a closing brace. bodyOf strips the header and the brace so that cases compare only
 * the escaped text. The cases cover special characters, control bytes, Unicode with a Windows-1252
 * fallback byte, a random mix of pieces whose escapes are known, the plain-text overload, and the
 * control words written where the format changes between runs.
 */
#include "render/rtf_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zv {
namespace {

// The header when every run has the default format: one font with an empty name and a colour table
// holding only entry 0.
constexpr const char* HEADER = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                               "{\\fonttbl{\\f0\\fnil\\fcharset0;}}\n{\\colortbl ;}\n"
                               "\\pard\\plain";

// The header and the closing brace are checked with EXPECT so that a mismatch is reported, and the
// text between them is returned.
std::string bodyOf(const std::string& rtf) {
    const std::string start = HEADER;
    EXPECT_EQ(rtf.compare(0, start.size(), start), 0) << rtf;
    EXPECT_EQ(rtf.back(), '}');
    return rtf.substr(start.size(), rtf.size() - start.size() - 1);
}

TEST(RtfWriter, EmptyDocumentIsAFullHeader) {
    const std::string rtf = writeRtf(StyledDocument());
    EXPECT_EQ(rtf, std::string(HEADER) + "}");
    EXPECT_GE(rtf.size(), 10u); // an empty area still passes the minimum-text check
}

TEST(RtfWriter, EscapesTextOfOnePlainParagraph) {
    const struct {
        std::string text;
        std::string body;
    } cases[] = {
        {"Hello", " Hello"},
        {"-1", " -1"},
        {"{a\\b}", "\\{a\\\\b\\}"},
        {"a\tb", " a\\tab b"},
        {"\t.", "\\tab."},
        {"a\nb", " a\\par\nb"},
        {"end\n", " end\\par\n"},
        {"\x01\x1f\x7f\r", "\\'01\\'1f\\'7f\\'0d"},
        {"caf\xC3\xA9", " caf\\u233\\'e9"},
        {"\xE2\x82\xAC", "\\u8364\\'80"},
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\\u8220\\'93q\\u8221\\'94"},
        {"\xC2\x81\xC2\x80", "\\u129\\'81\\u128?"}, // U+0081 has a byte, U+0080 none
        {"\xE4\xB8\xAD", "\\u20013?"},
        {"\xEF\xBF\xBF", "\\u-1?"},
        {"\xE8\x80\x80", "\\u-32768?"},
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
        {"x\xFFy\xC3", " x\xFFy\xC3"}, // not UTF-8: the bytes as they are
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bodyOf(writeRtf(StyledDocument::fromPlainText(c.text))), c.body) << c.text;
    }
}

// Text made of pieces whose RTF is known, each with whether it is ordinary text that a control
// word just before it would swallow (a letter, digit, space or hyphen first).
TEST(RtfWriter, EscapesRandomTextPieceByPiece) {
    const struct {
        std::string text;
        std::string rtf;
        bool literalStart;
        bool endsInControlWord;
    } pieces[] = {
        {"a", "a", true, false},
        {"Zeta", "Zeta", true, false},
        {"7", "7", true, false},
        {"-1", "-1", true, false},
        {" ", " ", true, false},
        {"x y.", "x y.", true, false},
        {";", ";", false, false},
        {"?!", "?!", false, false},
        {"\t", "\\tab", false, true},
        {"\n", "\\par\n", false, false},
        {"\\", "\\\\", false, false},
        {"{", "\\{", false, false},
        {"}", "\\}", false, false},
        {"\x01", "\\'01", false, false},
        {"\x7f", "\\'7f", false, false},
        {"\xFF", "\xFF", false, false},
        {"\xC3\xA9", "\\u233\\'e9", false, false},
    };
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        std::string body;
        bool afterControlWord = true; // the header ends in "\plain"
        for (int n = random() % 30; n > 0; --n) {
            const auto& piece = pieces[random() % std::size(pieces)];
            text += piece.text;
            // A control word needs a space before a following letter, digit, space or hyphen. For
            // example, a tab then "a" gives "\tab a", while a tab then "." gives "\tab.".
            if (afterControlWord && piece.literalStart)
                body += ' ';
            body += piece.rtf;
            afterControlWord = piece.endsInControlWord;
        }
        ASSERT_EQ(bodyOf(writeRtf(StyledDocument::fromPlainText(text))), body) << text;
    }
}

// writeRtf(text, format) must give the same bytes as building a document from that text first.
TEST(RtfWriter, WritesPlainTextAsTheDocumentMadeOfIt) {
    CharFormat fancy;
    fancy.face = "Times;New";
    fancy.sizeHalfPoints = 20;
    fancy.bold = fancy.italic = fancy.underline = true;
    fancy.textColour = rgb(255, 0, 0);
    fancy.backgroundColour = rgb(0, 0, 255);
    CharFormat sans;
    sans.face = "Sans Serif";
    const std::vector<CharFormat> formats = {CharFormat{}, sans, fancy};
    const std::vector<std::string> pieces = {"a",  "Zeta", " ", "7",  "\n",       "\n\n",
                                             "\t", "\\",   "{", "\r", "\xC3\xA9", "\xFF"};
    std::mt19937 random(8);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = random() % 16; n > 0; --n)
            text += pieces[random() % pieces.size()];
        const CharFormat& format = formats[random() % formats.size()];
        // ASSERT stops the loop at the first differing text, which is printed.
        ASSERT_EQ(writeRtf(text, format), writeRtf(StyledDocument::fromPlainText(text, format)))
            << text;
    }
}

TEST(RtfWriter, WritesFormatChangesBetweenRuns) {
    CharFormat base;
    base.face = "Arial";
    CharFormat fancy = base;
    fancy.face = "Times;New";
    fancy.sizeHalfPoints = 20;
    fancy.bold = fancy.italic = fancy.underline = true;
    fancy.textColour = rgb(255, 0, 0);
    fancy.backgroundColour = rgb(0, 0, 255);
    StyledDocument document;
    document.append("a", base);
    document.append("b", fancy);
    document.startParagraph().alignment = Alignment::Centre;
    document.append("c", base);
    // Fonts are numbered in order of first use, and colours are indexed from 1. The semicolon in
    // Times;New is written as \'3b so it does not end the font name. The second paragraph starts
    // with \pard\qc and then writes each property back from fancy to base, ending with \cf0 and
    // \highlight0 for no colour.
    EXPECT_EQ(writeRtf(document),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
              "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Times\\'3bNew;}}\n"
              "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
              "\\pard\\plain a\\f1\\fs20\\b\\i\\ul\\cf1\\highlight2 b\\par\n"
              "\\pard\\qc\\f0\\fs24\\b0\\i0\\ulnone\\cf0\\highlight0 c}");
}

} // namespace
} // namespace zv
