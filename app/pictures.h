#pragma once

#include <QPixmap>
#include <QString>

namespace zv {

// The program's picture named NAME (matched without regard to case, stored upper case as
// "pictures/NAME.png"): from the home folder's copy of the shipped data first, then from the
// shipped data itself, then from the program's resources. A null picture when none has it.
QPixmap loadPicture(const QString& name);

} // namespace zv
