/*
 * Prints a text document by laying out a copy on the printer, then drawing it one page-height
 * slice at a time, each slice on its own sheet.
 */
#include "app/shell/print_text.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace zv {

bool printText(const QTextDocument& document, QPrinter& printer) {
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    const int dpiX = printer.logicalDpiX();
    const int dpiY = printer.logicalDpiY();
    // Each side is rounded down to whole inches: at 1200 dpi a printable width of 9000 pixels
    // gives 7 × 1200 = 8400.
    const QSizeF page((printable.width() / dpiX) * dpiX, (printable.height() / dpiY) * dpiY);

    // Only the copy is laid out for the printer, so the caller's document and its layout stay
    // unchanged.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setPageSize(page);

    QPainter painter;
    // A printable area under an inch in either direction gives an empty page, and nothing is
    // printed.
    if (page.isEmpty() || !painter.begin(&printer))
        return false;
    const int pages = std::max(1, copy->pageCount());
    for (int number = 0; number < pages; ++number) {
        if (number > 0)
            printer.newPage();
        const QRectF shown(0, number * page.height(), page.width(), page.height());
        painter.save();
        // Shifting up by the slice's top draws page N's slice at the top of the sheet.
        painter.translate(0, -shown.top());
        copy->drawContents(&painter, shown);
        painter.restore();
    }
    // The pages are printed even for an empty document, but then false is returned.
    return painter.end() && !document.isEmpty();
}

} // namespace zv
