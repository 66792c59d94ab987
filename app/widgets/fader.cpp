/*
 * Paints a horizontal slider from two pictures, falls back to the ordinary look when either is
 * missing, and swallows keys.
 */
#include "app/widgets/fader.h"

#include "app/widgets/pictures.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>

namespace zv {
namespace {

const char* const CHANNEL_PICTURE = "137";
const char* const THUMB_PICTURE = "136";
const char* const FADER_CURSOR = "104";

} // namespace

Fader::Fader(QWidget* parent)
    : QSlider(Qt::Horizontal, parent), channel_(loadPicture(CHANNEL_PICTURE)),
      thumb_(withTransparentCorner(loadPicture(THUMB_PICTURE))) {
    // It starts in the middle of 0 to 200.
    setRange(0, 200);
    setValue(100);
    if (const QPixmap cursor = loadPicture(FADER_CURSOR); !cursor.isNull())
        setCursor(QCursor(cursor));
}

int Fader::thumbX() const {
    // For example, width 110 and value 200 give 100 × 200 / 205 = 97; value 100 gives 48.
    return (width() - 10) * value() / (maximum() - minimum() + 5);
}

void Fader::paintEvent(QPaintEvent* event) {
    // If either picture failed to load, the slider is drawn as usual.
    if (channel_.isNull() || thumb_.isNull()) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, channel_);
    painter.drawPixmap(thumbX(), -2, thumb_);
}

void Fader::keyPressEvent(QKeyEvent* event) {
    // Accepting without calling QSlider stops the arrow keys from moving it and stops the key from
    // going on to the parent.
    event->accept();
}

void Fader::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

} // namespace zv
