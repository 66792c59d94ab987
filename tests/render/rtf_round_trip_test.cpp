/*
 * Checks that importing the output of writeRtf gives back an equal document, both for random
 * styled documents and for a few plain ones. RandomDocuments draws paragraph counts, alignments,
 * runs, text and character formats from one seeded generator, so every round is repeatable.
 */
#include "render/rtf_importer.h"
#include "render/rtf_writer.h"

#include <gtest/gtest.h>

#include <random>

namespace zv {
namespace {

// Random styled documents from a few formats and characters that stress the writer: every
// UTF-8 length, the RTF special characters, tabs, line breaks and control characters.
class RandomDocuments {
  public:
    explicit RandomDocuments(unsigned seed) : random_(seed) {}

    // Up to four paragraphs, where the first is the one a new document already has. An alignment
    // pick of 4 leaves the paragraph unset, so documents without alignment are covered too.
    StyledDocument next() {
        StyledDocument document;
        const int paragraphs = pick(5);
        for (int p = 0; p < paragraphs; ++p) {
            Paragraph& paragraph = p == 0 ? document.lastParagraph() : document.startParagraph();
            const int alignment = pick(5);
            if (alignment < 4) {
                paragraph.alignment = Alignment(alignment);
            }
            for (int runs = pick(4); runs > 0; --runs) {
                paragraph.append(text(), format());
            }
        }
        return document;
    }

  private:
    // Uniform in 0..count-1, so pick(5) gives 0 to 4.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::string text() {
        static const char* const pieces[] = {
            "a",
            "Zeta",
            " ",
            "  ",
            "-",
            "7",
            "\t",
            "\n",
            "\\",
            "{",
            "}",
            ";",
            "?",
            "\x01",
            "\r",
            "\x7f",
            "\xC3\xA9",
            "\xE2\x82\xAC",
            "\xEF\xBF\xBF",
            "\xF0\x9F\x98\x80",
            "\xF4\x8F\xBF\xBF",
            "\xFF",
            "\xE2\x82",
        };
        std::string text;
        for (int length = pick(8); length > 0; --length) {
            // Up to seven pieces. Among them are a lone \xFF and a cut-off \xE2\x82, which are not
            // UTF-8, and U+10FFFF in \xF4\x8F\xBF\xBF, the highest code point.
            text += pieces[pick(std::size(pieces))];
        }
        return text;
    }

    CharFormat format() {
        // The faces include an empty name, one holding the semicolon that ends a font table entry,
        // and one with non-ASCII letters.
        static const char* const faces[] = {"", "Sans Serif", "Courier", "Times;New",
                                            "\xC3\xA9t\xC3\xA9"};
        CharFormat format;
        format.face = faces[pick(std::size(faces))];
        // Sizes run from 1 to 100 half points.
        format.sizeHalfPoints = 1 + pick(100);
        format.bold = pick(2);
        format.italic = pick(2);
        format.underline = pick(2);
        if (pick(2)) {
            format.textColour = rgb(pick(256), pick(3), 0);
        }
        if (pick(2)) {
            format.backgroundColour = rgb(0, pick(3), pick(256));
        }
        return format;
    }

    std::mt19937 random_;
};

TEST(RtfRoundTrip, ImportingWrittenRtfGivesTheDocumentBack) {
    // A fixed seed. ASSERT stops at the first mismatch, so the printed RTF belongs to the failing
    // document.
    RandomDocuments documents(20261212);
    for (int i = 0; i < 3000; ++i) {
        const StyledDocument document = documents.next();
        const std::string rtf = writeRtf(document);
        ASSERT_EQ(importRtf(rtf), document) << rtf;
    }
}

TEST(RtfRoundTrip, EmptyAndPlainDocuments) {
    // An empty document, blank lines, tabs and the three RTF special characters.
    for (const char* text : {"", "\n", "a\n\nb\n", "\t\t", "{}\\"}) {
        const StyledDocument document = StyledDocument::fromPlainText(text);
        EXPECT_EQ(importRtf(writeRtf(document)), document) << text;
    }
}

} // namespace
} // namespace zv
