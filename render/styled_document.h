#pragma once

#include "render/system_look.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// How the characters of one run look. Colours absent mean the automatic text colour and no
// highlight.
struct CharFormat {
    std::string face;
    int sizeHalfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Colour> textColour;
    std::optional<Colour> backgroundColour;

    bool operator==(const CharFormat& other) const;
    bool operator!=(const CharFormat& other) const { return !(*this == other); }
};

// UTF-8 text in one format. A line feed inside a run is a line break within its paragraph.
struct TextRun {
    std::string text;
    CharFormat format;

    bool operator==(const TextRun& other) const {
        return text == other.text && format == other.format;
    }
};

enum class Alignment { Left, Centre, Right, Justify };

// A paragraph keeps its runs non-empty and merges neighbours of equal format, so two
// paragraphs with the same text and looks compare equal however they were built.
class Paragraph {
  public:
    void append(std::string_view text, const CharFormat& format);
    const std::vector<TextRun>& runs() const { return runs_; }
    std::string plainText() const;

    std::optional<Alignment> alignment;

    bool operator==(const Paragraph& other) const {
        return runs_ == other.runs_ && alignment == other.alignment;
    }

  private:
    std::vector<TextRun> runs_;
};

// A toolkit-free rich-text document: paragraphs of styled runs. It always holds at least one
// (possibly empty) paragraph; the empty document is one empty paragraph.
class StyledDocument {
  public:
    StyledDocument();
    // One paragraph per line of the text; a text ending with a line feed ends with an empty
    // paragraph. Tabs stay tab characters.
    static StyledDocument fromPlainText(std::string_view text, const CharFormat& format = {});

    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    Paragraph& lastParagraph() { return paragraphs_.back(); }
    Paragraph& startParagraph();
    // Appends to the last paragraph.
    void append(std::string_view text, const CharFormat& format) {
        lastParagraph().append(text, format);
    }

    // The paragraphs' text joined by line feeds.
    std::string plainText() const;

    bool operator==(const StyledDocument& other) const { return paragraphs_ == other.paragraphs_; }
    bool operator!=(const StyledDocument& other) const { return !(*this == other); }

  private:
    std::vector<Paragraph> paragraphs_;
};

} // namespace zv
