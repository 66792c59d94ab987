#include "app/text_area/qt_text_area.h"

#include "app/text_area/text_document_mapping.h"
#include "render/rtf_importer.h"
#include "render/rtf_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <vector>

namespace zv {
namespace {

// Screens of text beside the scroll bar beyond which the text surely needs the bar: laid out
// without it, it takes more than a screen.
constexpr int SURELY_SCROLLED = 8;

Colour colourOf(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace

QtTextArea::QtTextArea(QWidget* parent) : QTextEdit(parent), chosenFont_(QApplication::font()) {}

std::string QtTextArea::rtf() const {
    return writeRtf(styledDocumentOf(*document()));
}

void QtTextArea::setRtf(const std::string& rtf) {
    const StyledDocument styled = importRtf(rtf);
    const bool scrolled = verticalScrollBar()->isVisible();
    {
        // The layout keeps the emptied document to itself when the area shows a scroll bar:
        // told of it, the area would drop the bar, lay the new text out at the width without
        // one, and then twice more when the bar came back. Told only of the new text, it lays a
        // long text out once, at the width beside the bar it keeps.
        const QSignalBlocker quietLayout(scrolled ? document()->documentLayout() : nullptr);
        document()->clear();
    }
    replaceContent(*document(), styled);
    // A text that needs the bar beside it but might fit the width without it is shown as an
    // area that had dropped its bar shows it: the bar only where the text laid out that wide
    // does not fit. Beside the bar a text takes fewer than five times the lines it takes
    // without it (any two lines beside the bar hold more than that width, a line without the
    // bar less than twice it): one taller than SURELY_SCROLLED screens keeps the bar.
    // The area is told of the emptied document as a clear would have told it, even where its
    // layout took in the new text without changing size.
    if (scrolled && verticalScrollBar()->isVisible() &&
        document()->size().height() <= SURELY_SCROLLED * viewport()->height()) {
        document()->clear();
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
        replaceContent(*document(), styled);
    }
}

UndoContent QtTextArea::contentAsUndoCopy() const {
    auto content = std::make_shared<const StyledDocument>(styledDocumentOf(*document()));
    return UndoContent(std::function<std::string()>([content] { return writeRtf(*content); }));
}

void QtTextArea::selectAll() {
    QTextEdit::selectAll();
}

void QtTextArea::scrollToTop() {
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

std::vector<std::string> QtTextArea::displayLines() const {
    // Asking for the document's size finishes its layout, which otherwise happens lazily.
    document()->documentLayout()->documentSize();
    // As in the rich-text control, a line cut by a line break ends with "\v" and the last line
    // of every paragraph but the last ends with the paragraph mark "\r".
    std::vector<std::string> lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        const std::vector<ShownInPlace> shown = shownInPlaceOf(block);
        auto next = shown.cbegin();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            std::string lineText =
                originalText(text, line.textStart(), line.textStart() + line.textLength(), next,
                             shown.cend())
                    .replace(QChar::LineSeparator, u'\v')
                    .toStdString();
            if (i == layout->lineCount() - 1 && block.next().isValid()) {
                lineText += '\r';
            }
            lines.push_back(std::move(lineText));
        }
    }
    return lines;
}

SystemLook QtTextArea::systemLook() const {
    SystemLook look;
    const QFont guiFont = QApplication::font();
    const int pixels = guiFont.pixelSize() > 0
                           ? guiFont.pixelSize()
                           : qRound(guiFont.pointSizeF() * logicalDpiY() / 72.0);
    // A negative height is a character height in pixels.
    look.guiFont = FontDescription{guiFont.family().toStdString(), -pixels};
    look.pixelsPerInch = logicalDpiX();
    const QPalette palette = QApplication::palette();
    look.window = colourOf(palette.color(QPalette::Window));
    look.windowText = colourOf(palette.color(QPalette::WindowText));
    look.buttonFace = colourOf(palette.color(QPalette::Button));
    look.buttonText = colourOf(palette.color(QPalette::ButtonText));
    return look;
}

FontDescription QtTextArea::chosenFont() const {
    const int halfPoints = qRound(chosenFont_.pointSizeF() * 2);
    return FontDescription{chosenFont_.family().toStdString(), halfPoints / 2, halfPoints,
                           chosenFont_.bold(), chosenFont_.italic()};
}

void QtTextArea::setChosenFont(const QFont& font) {
    chosenFont_ = font;
    document()->setDefaultFont(font);
    mergeCurrentCharFormat(chosenFormat());
}

QTextCharFormat QtTextArea::chosenFormat() const {
    QTextCharFormat format;
    format.setFontFamilies({chosenFont_.family()});
    format.setFontPointSize(chosenFont_.pointSizeF());
    format.setFontWeight(chosenFont_.bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chosenFont_.italic());
    return format;
}

bool QtTextArea::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void QtTextArea::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    QTextCursor cursor = textCursor();
    insertAsShown(cursor, source->text(), chosenFormat());
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* QtTextArea::createMimeDataFromSelection() const {
    QMimeData* data = QTextEdit::createMimeDataFromSelection();
    const int start = textCursor().selectionStart();
    const int end = textCursor().selectionEnd();
    std::vector<ShownInPlace> shown; // from the selection's start
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next())
        for (ShownInPlace& place : shownInPlaceOf(block))
            if (block.position() + place.at >= start && block.position() + place.at < end)
                shown.push_back({block.position() + place.at - start, std::move(place.original)});
    if (shown.empty())
        return data;
    // The plain text has a character for each of the selection's, a paragraph end a line feed.
    const QString text = data->text();
    auto next = shown.cbegin();
    auto* readable = new QMimeData;
    readable->setText(originalText(text, 0, int(text.size()), next, shown.cend()));
    delete data;
    return readable;
}

} // namespace zv
