#pragma once

#include <QMessageBox>

namespace zv {

// Room a window's title bar takes besides its caption: the icon and the buttons.
constexpr int TITLE_BAR_ROOM = 150;

// Widens the box so that its caption fits its title bar: a message box measures only its text
// and buttons, so a caption longer than the text (such as "MINIMUM WORD COUNT NOT MET") would
// be cut.
void fitCaption(QMessageBox& box);

// A message box with the caption, the text and the buttons, as wide as its caption needs;
// gives the button pressed.
QMessageBox::StandardButton showMessageBox(QWidget* owner, QMessageBox::Icon icon,
                                           const QString& caption, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);

} // namespace zv
