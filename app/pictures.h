#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace zv {

// The program's picture named NAME (matched without regard to case, stored upper case as
// "pictures/NAME.png"): from the home folder's copy of the shipped data first, then from the
// shipped data itself, then from the program's resources. A null picture when none has it.
QPixmap loadPicture(const QString& name);

// Paints a window's background picture stretched over the whole window; false, painting
// nothing, when the window has no picture.
bool paintStretched(QWidget& window, const QPixmap& picture);

} // namespace zv
