/*
 * Shows message boxes wide enough for their caption. fitCaption measures the title in a bold
 * title-bar font and adds an empty spacer that wide across a new bottom row of the box's grid.
 * showMessageBox builds the box, widens it and runs it.
 */
#include "app/shell/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>

namespace zv {

void fitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // A box whose layout is not a grid is left as it is.
    if (!grid)
        return;
    // The window manager draws the title, mostly in a bold face of the program's size.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    // For example, a caption measuring 200 pixels gives a spacer 350 pixels wide.
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TITLE_BAR_ROOM;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox::StandardButton showMessageBox(QWidget* owner, QMessageBox::Icon icon,
                                           const QString& caption, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, owner);
    box.setDefaultButton(defaultButton);
    fitCaption(box);
    // exec gives the pressed standard button as an int, which is cast back.
    return QMessageBox::StandardButton(box.exec());
}

} // namespace zv
