#include "render/memory_text_area.h"

#include "render/rtf_importer.h"
#include "render/rtf_writer.h"

namespace zv {

std::string MemoryTextArea::rtf() const {
    return writeRtf(document_);
}

void MemoryTextArea::setRtf(const std::string& rtf) {
    document_ = importRtf(rtf);
}

std::vector<std::string> MemoryTextArea::displayLines() const {
    std::vector<std::string> lines;
    const std::vector<Paragraph>& paragraphs = document_.paragraphs();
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
    document_ = StyledDocument::fromPlainText(text, format);
}

} // namespace zv
