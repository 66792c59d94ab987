/*
 * Keeps the screenless text area's content in whichever form it arrived in and builds the styled
 * document only on first need, caching it in the mutable document_. The content can be plain text
 * with one format, converted RTF, or a function that writes converted RTF. setDocument clears
 * every other form. So each setter that keeps a lazy form calls it first and then resets
 * document_, leaving only that form. Readers such as rtf(), plainTextAtHand() and
 * contentAsUndoCopy() take the cheapest form at hand before falling back on document().
 */
#include "render/memory_text_area.h"

#include "render/rtf_importer.h"
#include "render/rtf_reader.h"
#include "render/rtf_writer.h"

namespace zv {

std::string MemoryTextArea::rtf() const {
    // Plain text not yet made into a document is written straight from the text and its format,
    // without building the document.
    if (!document_ && plainText_)
        return writeRtf(*plainText_, plainTextFormat_);
    return writeRtf(document());
}

void MemoryTextArea::setRtf(const std::string& rtf) {
    setDocument(importRtf(rtf));
}

void MemoryTextArea::setConvertedRtf(std::string rtf) {
    // setDocument clears every other form of content; resetting document_ after it leaves the
    // converted RTF as the only content, imported on first need.
    setDocument(StyledDocument());
    document_.reset();
    convertedRtf_ = std::make_shared<const std::string>(std::move(rtf));
}

void MemoryTextArea::setConvertedText(std::shared_ptr<const std::string> plainText,
                                      const std::function<std::string()>& writeConverted) {
    // The same clearing order as setConvertedRtf; the writer is kept until convertedRtf() runs it,
    // at most once.
    setDocument(StyledDocument());
    document_.reset();
    writeConverted_ = writeConverted;
    convertedText_ = std::move(plainText);
}

const std::string& MemoryTextArea::convertedRtf() const {
    // The writer runs once and is then dropped so its captures are freed; later calls return the
    // cached string. Both callers shown here check holdsConverted() first.
    if (!convertedRtf_) {
        convertedRtf_ = std::make_shared<const std::string>(writeConverted_());
        writeConverted_ = nullptr;
    }
    return *convertedRtf_;
}

const StyledDocument& MemoryTextArea::document() const {
    if (!document_) {
        // Without converted content the area holds plain text, since setDocument is the only other
        // way content is set and it fills document_.
        document_ = holdsConverted() ? importRtf(convertedRtf())
                                     : StyledDocument::fromPlainText(*plainText_, plainTextFormat_);
    }
    return *document_;
}

void MemoryTextArea::setDocument(StyledDocument document) {
    document_ = std::move(document);
    // Invariant: once a document is set, no other form of content remains to be preferred over it.
    plainText_.reset();
    convertedRtf_.reset();
    writeConverted_ = nullptr;
    convertedText_.reset();
}

std::shared_ptr<const std::string> MemoryTextArea::plainTextAtHand() const {
    // Shared texts are returned as they are, so no copy and no document is made for plain or
    // converted text.
    if (plainText_)
        return plainText_;
    if (convertedText_)
        return convertedText_;
    if (holdsConverted()) {
        // A converted document the reader refuses (a group left open) reads the way the
        // importer takes it.
        if (std::optional<std::string> read = rtfToText(convertedRtf()))
            return std::make_shared<const std::string>(std::move(*read));
    }
    return std::make_shared<const std::string>(document().plainText());
}

bool MemoryTextArea::rtfReaches(std::size_t length) const {
    // Every written RTF starts with the header, so a length within the header is reached without
    // writing anything; only longer lengths write the RTF to measure it.
    return length <= RTF_HEADER.size() || rtf().size() >= length;
}

UndoContent MemoryTextArea::contentAsUndoCopy() const {
    // A made document can still change, so its RTF is written now; plain and converted texts are
    // immutable shared strings, so the copy captures them and writes only when read.
    if (document_)
        return UndoContent(rtf());
    if (plainText_) {
        return UndoContent(std::function<std::string()>(
            [text = plainText_, format = plainTextFormat_] { return writeRtf(*text, format); }));
    }
    // Converted content goes through the importer and writer, so the copy reads as rtf() would
    // after the document is made.
    const std::function<std::string()> writeConverted =
        convertedRtf_ ? std::function<std::string()>([rtf = convertedRtf_] { return *rtf; })
                      : writeConverted_;
    return UndoContent(std::function<std::string()>(
        [writeConverted] { return writeRtf(importRtf(writeConverted())); }));
}

// Example: paragraphs "ab\ncd" and "e" give the lines "ab\v", "cd\r" and "e".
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
        // Comparing addresses picks out the last paragraph even when several paragraphs hold the
        // same text.
        if (&paragraph != &paragraphs.back()) {
            line += '\r';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void MemoryTextArea::setPlainText(std::string text) {
    CharFormat format;
    // Only the face comes from the look; every other field keeps its CharFormat default.
    format.face = look_.guiFont.face;
    setPlainText(std::move(text), format);
}

void MemoryTextArea::setPlainText(std::string text, const CharFormat& format) {
    setDocument(StyledDocument());
    document_.reset();
    plainText_ = std::make_shared<const std::string>(std::move(text));
    plainTextFormat_ = format;
}

} // namespace zv
