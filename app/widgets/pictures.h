#pragma once

#include "labels/background_pictures.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QWidget;

namespace zv {

// The program's picture named NAME (matched without regard to case, stored upper case as
// "pictures/NAME.png"): the home folder's copy first, so that a picture put there replaces the
// shipped one, then the shipped data's. On a screen of more than one device pixel per pixel
// the double-size "NAME@2x.png" is taken where there is one, marked so that it fills the same
// room as the ordinary picture, only sharper. A null picture when there is none.
QPixmap loadPicture(const QString& name);
QPixmap loadPicture(const QString& name, double devicePixelRatio);

// Paints the picture scaled over an area of `client` size.
void paintStretched(QPainter& painter, const QSize& client, const QPixmap& picture);
// Paints a window's background picture stretched over the whole window; false, painting
// nothing, when the window has no picture.
bool paintStretched(QWidget& window, const QPixmap& picture);

// The program's icon at every size the shipped data has it.
QIcon programIcon();

// The picture with every pixel of the colour of its top-left corner see-through: drawn, it
// keeps what lies below wherever it has that colour.
QPixmap withTransparentCorner(QPixmap picture);

} // namespace zv
