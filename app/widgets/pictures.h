#pragma once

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

// How a window's background picture covers it.
enum class BackgroundMode {
    Tiled = 0,    // copies side by side from the top-left corner
    Centred = 1,  // one copy in the middle (at the edge where it is not smaller)
    Stretched = 2 // one copy scaled to the whole area
};

// Paints the picture over an area of `client` size as the mode says.
void paintBackground(QPainter& painter, const QSize& client, const QPixmap& picture,
                     BackgroundMode mode);
// Paints a window's background picture over the whole window; false, painting nothing, when
// the window has no picture.
bool paintBackground(QWidget& window, const QPixmap& picture, BackgroundMode mode);
inline bool paintStretched(QWidget& window, const QPixmap& picture) {
    return paintBackground(window, picture, BackgroundMode::Stretched);
}

// The program's icon at every size the shipped data has it.
QIcon programIcon();

// The picture with every pixel of the colour of its top-left corner see-through: drawn, it
// keeps what lies below wherever it has that colour.
QPixmap withTransparentCorner(QPixmap picture);

} // namespace zv
