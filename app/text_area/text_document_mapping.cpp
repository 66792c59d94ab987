#include "app/text_area/text_document_mapping.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zv {
namespace {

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
                paragraph.append(utf8Of(fragment.text()),
                                 charFormatOf(fragment.charFormat(), defaultFont));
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
        for (const TextRun& run : paragraph.runs()) {
            cursor.insertText(qtTextOf(run.text), qtFormatOf(run.format));
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undoEnabled);
}

} // namespace zv
