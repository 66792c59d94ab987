#include "render/memory_text_area.h"

#include "render/rtf_importer.h"
#include "render/rtf_reader.h"
#include "render/rtf_writer.h"

namespace zv {

std::string MemoryTextArea::rtf() const {
    if (!document_ && plainText_)
        return writeRtf(*plainText_, plainTextFormat_);
    return writeRtf(document());
}

void MemoryTextArea::setRtf(const std::string& rtf) {
    setDocument(importRtf(rtf));
}

void MemoryTextArea::setConvertedRtf(std::string rtf) {
    document_.reset();
    plainText_.reset();
    convertedRtf_ = std::move(rtf);
}

const StyledDocument& MemoryTextArea::document() const {
    if (!document_) {
        document_ = convertedRtf_ ? importRtf(*convertedRtf_)
                                  : StyledDocument::fromPlainText(*plainText_, plainTextFormat_);
    }
    return *document_;
}

void MemoryTextArea::setDocument(StyledDocument document) {
    document_ = std::move(document);
    plainText_.reset();
    convertedRtf_.reset();
}

std::optional<std::string> MemoryTextArea::plainTextAtHand() const {
    if (plainText_)
        return plainText_;
    if (convertedRtf_) {
        // A converted document the reader refuses (a group left open) reads the way the
        // importer takes it.
        if (std::optional<std::string> read = rtfToText(*convertedRtf_))
            return read;
    }
    return document().plainText();
}

std::vector<std::string> MemoryTextArea::displayLines() const {
    std::vector<std::string> lines;
    const std::vector<Paragraph>& paragraphs = document().paragraphs();
    for (const Paragraph& paragraph : paragraphs) {
        std::string line;
        for (char c : paragraph.plainText()) {
            if (c == '\n') {
                lines.push_back(std::move(line) + '\v');
                line.clear();
            } else {
                line += c;
            }
        }
        if (&paragraph != &paragraphs.back()) {
            line += '\r';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void MemoryTextArea::setPlainText(std::string_view text) {
    CharFormat format;
    format.face = look_.guiFont.face;
    setPlainText(text, format);
}

void MemoryTextArea::setPlainText(std::string_view text, const CharFormat& format) {
    document_.reset();
    convertedRtf_.reset();
    plainText_ = std::string(text);
    plainTextFormat_ = format;
}

} // namespace zv
