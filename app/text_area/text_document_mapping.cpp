#include "app/text_area/text_document_mapping.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace zv {
namespace {

// A stretch without white space this long is no word: it is shown with breaks.
constexpr int LONGEST_UNBROKEN = 1000;
// The characters between two shown breaks: such a stretch wraps within this of the edge.
constexpr int BREAK_SPACING = 16;
constexpr QChar SHOWN_BREAK = QChar(0x200B); // zero-width space
// Shown in place of a control character, whose code the format holds.
constexpr QChar SHOWN_CONTROL = QChar::ReplacementCharacter;
// Marks the text shown in place of what the document holds: shown breaks and control characters.
constexpr int SHOWN_IN_PLACE_PROPERTY = QTextFormat::UserProperty + 1;
// The code of the control character a marked run shows SHOWN_CONTROL in place of.
constexpr int SHOWN_CONTROL_PROPERTY = QTextFormat::UserProperty + 2;

bool isShownInPlaceFormat(const QTextCharFormat& format) {
    return format.boolProperty(SHOWN_IN_PLACE_PROPERTY);
}

// A control character has no glyph, and Qt searches the fonts for one each time it shows one
// (a megabyte of NULs takes many seconds); the replacement character is in the usual fonts.
// Tabs stay tabs, and a carriage return ends its paragraph as ever.
bool isShownInPlace(QChar c) {
    return c.unicode() < 0x20 && c != u'\t' && c != u'\r';
}

// The text with each control character as shown.
QString withControlsShown(QString text) {
    for (QChar& c : text)
        if (isShownInPlace(c))
            c = SHOWN_CONTROL;
    return text;
}

// What a character of a marked run in `format` stands for: nothing for a shown break, the
// control character it is shown in place of, itself for anything typed beside them that took
// their format.
QString originalOf(QChar shown, const QTextCharFormat& format) {
    if (shown == SHOWN_BREAK)
        return {};
    if (shown == SHOWN_CONTROL && format.hasProperty(SHOWN_CONTROL_PROPERTY))
        return QString(QChar(char16_t(format.intProperty(SHOWN_CONTROL_PROPERTY))));
    return QString(shown);
}

QString originalOf(const QString& shown, const QTextCharFormat& format) {
    QString original;
    for (const QChar c : shown)
        original += originalOf(c, format);
    return original;
}

// Inserts the text in its format, each run of one control character shown in place in the
// marked format.
void insertShown(QTextCursor& cursor, const QString& text, const QTextCharFormat& format,
                 const QTextCharFormat& markedFormat) {
    int from = 0;
    while (from < text.size()) {
        int end = from + 1;
        if (isShownInPlace(text[from])) {
            while (end < text.size() && text[end] == text[from])
                ++end;
            QTextCharFormat controlFormat = markedFormat;
            controlFormat.setProperty(SHOWN_CONTROL_PROPERTY, int(text[from].unicode()));
            cursor.insertText(QString(end - from, SHOWN_CONTROL), controlFormat);
        } else {
            while (end < text.size() && !isShownInPlace(text[end]))
                ++end;
            cursor.insertText(text.mid(from, end - from), format);
        }
        from = end;
    }
}

// Where the paragraph's text is shown with a break before the character: every BREAK_SPACING
// characters along each stretch without white space longer than LONGEST_UNBROKEN, moved on
// past the second half of a surrogate pair and past combining marks, which stay with the
// character they follow.
std::vector<int> shownBreakPlaces(const QString& text) {
    std::vector<int> places;
    int start = 0;
    for (int at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !text[at].isSpace())
            continue;
        if (at - start > LONGEST_UNBROKEN) {
            for (int place = start + BREAK_SPACING; place < at; place += BREAK_SPACING) {
                while (place < at && (text[place].isLowSurrogate() || text[place].isMark()))
                    ++place;
                if (place < at && (places.empty() || places.back() < place))
                    places.push_back(place);
            }
        }
        start = at + 1;
    }
    return places;
}

Colour colourOf(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

QColor qtColourOf(Colour colour) {
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

double pointSizeOf(const QFont& font) {
    // A font given in pixels is taken at the usual 96 pixels per inch.
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
}

double pointSizeOf(const QTextCharFormat& format, const QFont& defaultFont) {
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        return format.fontPointSize();
    }
    if (format.hasProperty(QTextFormat::FontPixelSize)) {
        return format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    }
    return pointSizeOf(defaultFont);
}

std::optional<Colour> brushColourOf(const QTextCharFormat& format, QTextFormat::Property property) {
    if (!format.hasProperty(property)) {
        return std::nullopt;
    }
    const QBrush brush = format.brushProperty(property);
    if (brush.style() == Qt::NoBrush) {
        return std::nullopt;
    }
    return colourOf(brush.color());
}

CharFormat charFormatOf(const QTextCharFormat& format, const QFont& defaultFont) {
    CharFormat result;
    const QStringList families = format.fontFamilies().toStringList();
    result.face = (families.isEmpty() ? defaultFont.family() : families.front()).toStdString();
    result.sizeHalfPoints = std::max(1, qRound(pointSizeOf(format, defaultFont) * 2));
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight()
                                                                   : int(defaultFont.weight());
    result.bold = weight >= QFont::DemiBold;
    result.italic =
        format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic();
    const bool underlineSet = format.hasProperty(QTextFormat::TextUnderlineStyle) ||
                              format.hasProperty(QTextFormat::FontUnderline);
    result.underline = underlineSet ? format.fontUnderline() : defaultFont.underline();
    result.textColour = brushColourOf(format, QTextFormat::ForegroundBrush);
    result.backgroundColour = brushColourOf(format, QTextFormat::BackgroundBrush);
    return result;
}

QTextCharFormat qtFormatOf(const CharFormat& format) {
    QTextCharFormat result;
    if (!format.face.empty()) {
        result.setFontFamilies(QStringList{QString::fromStdString(format.face)});
    }
    result.setFontPointSize(format.sizeHalfPoints / 2.0);
    result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(format.italic);
    result.setFontUnderline(format.underline);
    if (format.textColour) {
        result.setForeground(qtColourOf(*format.textColour));
    }
    if (format.backgroundColour) {
        result.setBackground(qtColourOf(*format.backgroundColour));
    }
    return result;
}

std::optional<Alignment> alignmentOf(const QTextBlockFormat& format) {
    if (!format.hasProperty(QTextFormat::BlockAlignment)) {
        return std::nullopt;
    }
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) {
        return Alignment::Centre;
    }
    if (horizontal & Qt::AlignJustify) {
        return Alignment::Justify;
    }
    if (horizontal & (Qt::AlignRight | Qt::AlignTrailing)) {
        return Alignment::Right;
    }
    return Alignment::Left;
}

QTextBlockFormat qtBlockFormatOf(const Paragraph& paragraph) {
    QTextBlockFormat result;
    if (!paragraph.alignment) {
        return result;
    }
    switch (*paragraph.alignment) {
    case Alignment::Left:
        result.setAlignment(Qt::AlignLeft);
        break;
    case Alignment::Centre:
        result.setAlignment(Qt::AlignHCenter);
        break;
    case Alignment::Right:
        result.setAlignment(Qt::AlignRight);
        break;
    case Alignment::Justify:
        result.setAlignment(Qt::AlignJustify);
        break;
    }
    return result;
}

// Qt keeps a line break inside a paragraph as the Unicode line separator; pictures and other
// embedded objects have no place in a styled document.
std::string utf8Of(QString text) {
    text.replace(QChar::LineSeparator, u'\n');
    text.remove(QChar::ObjectReplacementCharacter);
    return text.toStdString();
}

QString qtTextOf(const std::string& text) {
    QString result = QString::fromStdString(text);
    result.replace(u'\n', QChar::LineSeparator);
    return result;
}

} // namespace

StyledDocument styledDocumentOf(const QTextDocument& document) {
    StyledDocument styled;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph& paragraph =
            block == document.begin() ? styled.lastParagraph() : styled.startParagraph();
        paragraph.alignment = alignmentOf(block.blockFormat());
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid()) {
                const QString text = isShownInPlaceFormat(fragment.charFormat())
                                         ? originalOf(fragment.text(), fragment.charFormat())
                                         : fragment.text();
                paragraph.append(utf8Of(text), charFormatOf(fragment.charFormat(), defaultFont));
            }
        }
    }
    return styled;
}

void replaceContent(QTextDocument& document, const StyledDocument& styled) {
    // The replacement is one step of the area's own undo, not a history of insertions.
    const bool undoEnabled = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Paragraph& paragraph : styled.paragraphs()) {
        const QTextBlockFormat blockFormat = qtBlockFormatOf(paragraph);
        const QTextCharFormat markFormat = paragraph.runs().empty()
                                               ? QTextCharFormat()
                                               : qtFormatOf(paragraph.runs().front().format);
        if (&paragraph == &styled.paragraphs().front()) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(markFormat);
        } else {
            cursor.insertBlock(blockFormat, markFormat);
        }
        std::vector<QString> texts;
        QString paragraphText;
        for (const TextRun& run : paragraph.runs()) {
            texts.push_back(qtTextOf(run.text));
            paragraphText += texts.back();
        }
        const std::vector<int> breaks = shownBreakPlaces(withControlsShown(paragraphText));
        auto nextBreak = breaks.begin();
        int runStart = 0;
        for (std::size_t run = 0; run < texts.size(); ++run) {
            const QTextCharFormat format = qtFormatOf(paragraph.runs()[run].format);
            QTextCharFormat markedFormat = format;
            markedFormat.setProperty(SHOWN_IN_PLACE_PROPERTY, true);
            const int runEnd = runStart + int(texts[run].size());
            int from = runStart;
            for (; nextBreak != breaks.end() && *nextBreak < runEnd; ++nextBreak) {
                insertShown(cursor, texts[run].mid(from - runStart, *nextBreak - from), format,
                            markedFormat);
                cursor.insertText(SHOWN_BREAK, markedFormat);
                from = *nextBreak;
            }
            insertShown(cursor, texts[run].mid(from - runStart), format, markedFormat);
            runStart = runEnd;
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undoEnabled);
}

void insertAsShown(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
    QTextCharFormat markedFormat = format;
    markedFormat.setProperty(SHOWN_IN_PLACE_PROPERTY, true);
    const QStringList lines = text.split(QChar('\n'));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            cursor.insertBlock();
        int from = 0;
        for (const int place : shownBreakPlaces(withControlsShown(lines[line]))) {
            insertShown(cursor, lines[line].mid(from, place - from), format, markedFormat);
            cursor.insertText(SHOWN_BREAK, markedFormat);
            from = place;
        }
        insertShown(cursor, lines[line].mid(from), format, markedFormat);
    }
}

std::vector<ShownInPlace> shownInPlaceOf(const QTextBlock& block) {
    std::vector<ShownInPlace> shown;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid() || !isShownInPlaceFormat(fragment.charFormat()))
            continue;
        const QString text = fragment.text();
        for (int at = 0; at < text.size(); ++at)
            if (QString original = originalOf(text[at], fragment.charFormat());
                original != QString(text[at]))
                shown.push_back({fragment.position() - block.position() + at, original});
    }
    return shown;
}

QString originalText(const QString& text, int from, int end,
                     std::vector<ShownInPlace>::const_iterator& next,
                     std::vector<ShownInPlace>::const_iterator last) {
    QString original;
    for (; next != last && next->at < end; ++next) {
        original += text.mid(from, next->at - from) + next->original;
        from = next->at + 1;
    }
    return original + text.mid(from, end - from);
}

} // namespace zv
