/*
 * Builds and reads back the rich-text model. Paragraph::append keeps runs non-empty and merges
 * text into the previous run when the format is equal. StyledDocument splits plain text into
 * paragraphs at each line feed and joins their text back with line feeds.
 */
#include "render/styled_document.h"

namespace zv {

bool CharFormat::operator==(const CharFormat& other) const {
    return face == other.face && sizeHalfPoints == other.sizeHalfPoints && bold == other.bold &&
           italic == other.italic && underline == other.underline &&
           textColour == other.textColour && backgroundColour == other.backgroundColour;
}

void Paragraph::append(std::string_view text, const CharFormat& format) {
    if (text.empty()) {
        return;
    }
    // Merging keeps equal paragraphs equal however they were built: appending "ab" and then "c" in
    // one format gives the single run "abc".
    if (!runs_.empty() && runs_.back().format == format) {
        runs_.back().text.append(text);
    } else {
        runs_.push_back(TextRun{std::string(text), format});
    }
}

std::string Paragraph::plainText() const {
    std::string text;
    for (const TextRun& run : runs_) {
        text += run.text;
    }
    return text;
}

StyledDocument::StyledDocument() : paragraphs_(1) {}

StyledDocument StyledDocument::fromPlainText(std::string_view text, const CharFormat& format) {
    StyledDocument document;
    // For "a\nb\n" the loop makes paragraphs "a" and "b" and then starts a third; the final append
    // of the empty rest adds nothing, so that paragraph stays empty.
    for (std::size_t lineEnd; (lineEnd = text.find('\n')) != std::string_view::npos;) {
        document.append(text.substr(0, lineEnd), format);
        document.startParagraph();
        text.remove_prefix(lineEnd + 1);
    }
    document.append(text, format);
    return document;
}

Paragraph& StyledDocument::startParagraph() {
    paragraphs_.emplace_back();
    return paragraphs_.back();
}

std::string StyledDocument::plainText() const {
    std::string text;
    for (const Paragraph& paragraph : paragraphs_) {
        if (&paragraph != &paragraphs_.front()) {
            text += '\n';
        }
        text += paragraph.plainText();
    }
    return text;
}

} // namespace zv
