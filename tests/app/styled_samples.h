/*
 * Builds named styled documents that between them cover every look a text area keeps. plain makes
 * a format with a face and a size in half points, and styled and coloured start from it and set
 * bold, italic, underline or colours. runs appends text pieces in order, each in its own format,
 * and paragraphs adds a centred bold paragraph after plain text. all() returns the set anew on
 * each call; its names become parameterised test names, so they have to stay unique and use only
 * letters, digits and underscores.
 */
#pragma once

#include "render/styled_document.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Styled documents that together use every look a text area keeps.
namespace zv::samples {

// The default of 20 half points is 10 points.
inline CharFormat plain(const std::string& face = "Courier", int halfPoints = 20) {
    CharFormat format;
    format.face = face;
    format.sizeHalfPoints = halfPoints;
    return format;
}

// DejaVu Serif at 28 half points, which is 14 points.
inline CharFormat styled(bool bold, bool italic, bool underline) {
    CharFormat format = plain("DejaVu Serif", 28);
    format.bold = bold;
    format.italic = italic;
    format.underline = underline;
    return format;
}

inline CharFormat coloured(Colour text, Colour background) {
    CharFormat format = plain();
    format.textColour = text;
    format.backgroundColour = background;
    return format;
}

inline StyledDocument runs(std::initializer_list<std::pair<std::string, CharFormat>> pieces) {
    StyledDocument document;
    for (const auto& [text, format] : pieces) {
        document.append(text, format);
    }
    return document;
}

// The plain text ends in its third line; startParagraph then opens a new paragraph, and its
// alignment is set before the bold text goes into it.
inline StyledDocument paragraphs() {
    StyledDocument document = StyledDocument::fromPlainText("first line\n\nthird line", plain());
    document.startParagraph().alignment = Alignment::Centre;
    document.append("centred", styled(true, false, false));
    return document;
}

struct Sample {
    const char* name;
    StyledDocument document;
};

inline std::vector<Sample> all() {
    return {
        {"empty", StyledDocument()},
        {"plainText", StyledDocument::fromPlainText("the quick brown fox", plain())},
        {"tabsStayTabs", StyledDocument::fromPlainText("a\tb\t\tc\t", plain())},
        {"nonAscii",
         StyledDocument::fromPlainText("Grüße, 東京 — naïve ‘quotes’ 😀", plain("DejaVu Sans", 24))},
        {"lineBreakInsideParagraph", runs({{"before\nafter", plain()}})},
        {"boldItalicUnderline", runs({{"bold ", styled(true, false, false)},
                                      {"italic ", styled(false, true, false)},
                                      {"underlined ", styled(false, false, true)},
                                      {"all", styled(true, true, true)}})},
        {"colours", runs({{"red on yellow", coloured(rgb(255, 0, 0), rgb(255, 255, 0))},
                          {" black on white", coloured(0, rgb(255, 255, 255))}})},
        {"facesAndSizes", runs({{"small", plain("Courier", 16)},
                                {"large", plain("Times", 48)},
                                {"half", plain("Times", 21)}})},
        {"rtfSpecialCharacters",
         StyledDocument::fromPlainText("{braces} and \\backslash\\", plain())},
        {"paragraphsWithAlignment", paragraphs()},
    };
}

} // namespace zv::samples
