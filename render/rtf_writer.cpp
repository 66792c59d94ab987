#include "render/rtf_writer.h"

#include "render/text_encoding.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

namespace zv {

namespace {

// The faces or colours a document uses, numbered in order of first use.
template <typename Value> class Table {
  public:
    int numberOf(const Value& value) {
        const auto [entry, added] = numbers_.emplace(value, int(values_.size()));
        if (added) {
            values_.push_back(value);
        }
        return entry->second;
    }
    const std::vector<Value>& values() const { return values_; }

  private:
    std::unordered_map<Value, int> numbers_;
    std::vector<Value> values_;
};

class RtfWriter {
  public:
    std::string write(const StyledDocument& document);
    std::string write(std::string_view plainText, const CharFormat& format);

  private:
    void collectTables(const StyledDocument& document);
    void collectFormat(const CharFormat& format);
    void writeHeader();
    // \plain in the header leaves font 0 at 12 points with no styles and automatic colours.
    CharFormat headerFormat() const;
    void writeParagraphBreak();
    void writeRun(CharFormat& current, std::string_view text, const CharFormat& format);
    void writeFormatChange(const CharFormat& from, const CharFormat& to);
    void writeAlignment(const std::optional<Alignment>& alignment);
    void writeText(std::string_view text, bool inFaceName);
    void writeUnicode(char32_t character);
    void controlWord(const char* word);
    void controlWord(const char* word, long parameter);
    void controlSymbol(const char* symbol);
    // A byte as \'xx.
    void hexSymbol(unsigned char byte);
    void literal(char character);
    // Colour table entry 0 is the automatic colour, so the document's colours count from 1.
    int colourNumber(const std::optional<Colour>& colour) {
        return colour ? colours_.numberOf(*colour) + 1 : 0;
    }

    std::string out_;
    // A control word was written last: a letter, digit, space or hyphen written next would be
    // read as part of it.
    bool needsDelimiter_ = false;
    Table<std::string> faces_;
    Table<Colour> colours_;
};

std::string RtfWriter::write(const StyledDocument& document) {
    collectTables(document);
    writeHeader();
    CharFormat current = headerFormat();
    std::optional<Alignment> alignment;
    for (const Paragraph& paragraph : document.paragraphs()) {
        if (&paragraph != &document.paragraphs().front())
            writeParagraphBreak();
        if (paragraph.alignment != alignment) {
            writeAlignment(paragraph.alignment);
            alignment = paragraph.alignment;
        }
        for (const TextRun& run : paragraph.runs())
            writeRun(current, run.text, run.format);
    }
    out_ += '}';
    return std::move(out_);
}

// What the document of StyledDocument::fromPlainText(plainText, format) is written as, without
// making that document: a paragraph of one run per line, an empty line with no run.
std::string RtfWriter::write(std::string_view plainText, const CharFormat& format) {
    if (plainText.find_first_not_of('\n') != std::string_view::npos)
        collectFormat(format);
    else
        faces_.numberOf(CharFormat{}.face);
    out_.reserve(plainText.size() + 1024);
    writeHeader();
    CharFormat current = headerFormat();
    for (std::size_t lineStart = 0;;) {
        const std::size_t lineEnd = std::min(plainText.find('\n', lineStart), plainText.size());
        if (lineEnd > lineStart)
            writeRun(current, plainText.substr(lineStart, lineEnd - lineStart), format);
        if (lineEnd == plainText.size())
            break;
        writeParagraphBreak();
        lineStart = lineEnd + 1;
    }
    out_ += '}';
    return std::move(out_);
}

CharFormat RtfWriter::headerFormat() const {
    CharFormat format;
    format.face = faces_.values().front();
    return format;
}

void RtfWriter::writeParagraphBreak() {
    controlWord("par");
    // The line end delimits \par; RTF readers ignore it.
    out_ += '\n';
    needsDelimiter_ = false;
}

void RtfWriter::writeRun(CharFormat& current, std::string_view text, const CharFormat& format) {
    writeFormatChange(current, format);
    current = format;
    writeText(text, false);
}

void RtfWriter::collectFormat(const CharFormat& format) {
    faces_.numberOf(format.face);
    colourNumber(format.textColour);
    colourNumber(format.backgroundColour);
}

void RtfWriter::collectTables(const StyledDocument& document) {
    // Plain text comes out about as long as it goes in; reserved once, it is not copied as the
    // document grows.
    std::size_t textSize = 0;
    for (const Paragraph& paragraph : document.paragraphs()) {
        textSize += 8;
        for (const TextRun& run : paragraph.runs()) {
            textSize += run.text.size();
            collectFormat(run.format);
        }
    }
    if (faces_.values().empty()) {
        faces_.numberOf(CharFormat{}.face);
    }
    out_.reserve(textSize + 1024);
}

void RtfWriter::writeHeader() {
    out_ += RTF_HEADER;
    out_ += "{\\fonttbl";
    for (std::size_t i = 0; i < faces_.values().size(); ++i) {
        out_ += '{';
        controlWord("f", long(i));
        controlWord("fnil");
        controlWord("fcharset", 0);
        writeText(faces_.values()[i], true);
        out_ += ";}";
    }
    out_ += "}\n{\\colortbl ;";
    for (Colour colour : colours_.values()) {
        controlWord("red", redOf(colour));
        controlWord("green", greenOf(colour));
        controlWord("blue", blueOf(colour));
        out_ += ';';
    }
    out_ += "}\n";
    controlWord("pard");
    controlWord("plain");
}

void RtfWriter::writeFormatChange(const CharFormat& from, const CharFormat& to) {
    if (to.face != from.face) {
        controlWord("f", faces_.numberOf(to.face));
    }
    if (to.sizeHalfPoints != from.sizeHalfPoints) {
        controlWord("fs", to.sizeHalfPoints);
    }
    if (to.bold != from.bold) {
        to.bold ? controlWord("b") : controlWord("b", 0);
    }
    if (to.italic != from.italic) {
        to.italic ? controlWord("i") : controlWord("i", 0);
    }
    if (to.underline != from.underline) {
        controlWord(to.underline ? "ul" : "ulnone");
    }
    if (to.textColour != from.textColour) {
        controlWord("cf", colourNumber(to.textColour));
    }
    if (to.backgroundColour != from.backgroundColour) {
        controlWord("highlight", colourNumber(to.backgroundColour));
    }
}

void RtfWriter::writeAlignment(const std::optional<Alignment>& alignment) {
    controlWord("pard");
    if (!alignment) {
        return;
    }
    switch (*alignment) {
    case Alignment::Left:
        return controlWord("ql");
    case Alignment::Centre:
        return controlWord("qc");
    case Alignment::Right:
        return controlWord("qr");
    case Alignment::Justify:
        return controlWord("qj");
    }
}

// Printable ASCII that stands for itself in RTF.
bool isLiteral(char character, bool inFaceName) {
    return character >= 0x20 && character < 0x7F && character != '\\' && character != '{' &&
           character != '}' && !(character == ';' && inFaceName);
}

void RtfWriter::writeText(std::string_view text, bool inFaceName) {
    for (std::size_t i = 0; i < text.size();) {
        // Most text is such characters: the first of a run may need a delimiter before it, the
        // rest go in as one piece.
        std::size_t runEnd = i;
        while (runEnd < text.size() && isLiteral(text[runEnd], inFaceName))
            ++runEnd;
        if (runEnd > i) {
            literal(text[i]);
            out_.append(text, i + 1, runEnd - i - 1);
            i = runEnd;
            continue;
        }
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        char32_t character;
        if (byte >= 0x80 && decodeUtf8(text, i, character)) {
            writeUnicode(character);
            continue;
        }
        ++i;
        if (byte == '\\' || byte == '{' || byte == '}') {
            const char symbol[] = {char(byte), '\0'};
            controlSymbol(symbol);
        } else if (byte == '\t' && !inFaceName) {
            controlWord("tab");
        } else if (byte == '\n' && !inFaceName) {
            controlWord("line");
        } else if (byte < 0x20 || byte == 0x7F || (byte == ';' && inFaceName)) {
            // A semicolon would end the face name; control characters are not RTF text.
            hexSymbol(byte);
        } else {
            // Other ASCII, and bytes that are not well-formed UTF-8, stand for themselves.
            literal(char(byte));
        }
    }
}

void RtfWriter::writeUnicode(char32_t character) {
    // \u takes a signed 16-bit number; characters past U+FFFF go as a surrogate pair. Each is
    // followed by its one-character fallback for readers without Unicode: the Windows-1252
    // byte where the code page has the character, else "?".
    const auto writeUnit = [this](char32_t unit, std::optional<unsigned char> fallback) {
        controlWord("u", unit >= 0x8000 ? long(unit) - 0x10000 : long(unit));
        if (fallback) {
            hexSymbol(*fallback);
        } else {
            out_ += '?';
            needsDelimiter_ = false;
        }
    };
    if (character > 0xFFFF) {
        character -= 0x10000;
        writeUnit(0xD800 + (character >> 10), std::nullopt);
        writeUnit(0xDC00 + (character & 0x3FF), std::nullopt);
    } else {
        writeUnit(character, windows1252Byte(character));
    }
}

void RtfWriter::controlWord(const char* word) {
    out_ += '\\';
    out_ += word;
    needsDelimiter_ = true;
}

void RtfWriter::controlWord(const char* word, long parameter) {
    controlWord(word);
    out_ += std::to_string(parameter);
}

void RtfWriter::controlSymbol(const char* symbol) {
    out_ += '\\';
    out_ += symbol;
    needsDelimiter_ = false;
}

void RtfWriter::hexSymbol(unsigned char byte) {
    static const char hexDigits[] = "0123456789abcdef";
    const char symbol[] = {'\'', hexDigits[byte >> 4], hexDigits[byte & 0xF], '\0'};
    controlSymbol(symbol);
}

void RtfWriter::literal(char character) {
    if (needsDelimiter_ && (std::isalnum(static_cast<unsigned char>(character)) ||
                            character == ' ' || character == '-')) {
        out_ += ' ';
    }
    needsDelimiter_ = false;
    out_ += character;
}

} // namespace

std::string writeRtf(const StyledDocument& document) {
    return RtfWriter().write(document);
}

std::string writeRtf(std::string_view plainText, const CharFormat& format) {
    return RtfWriter().write(plainText, format);
}

} // namespace zv
