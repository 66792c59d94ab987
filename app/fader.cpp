/*
 * A horizontal slider from 0 to 200 that starts in the middle, at 100, and swallows its key
 * events.
 */
#include "app/fader.h"

#include <QKeyEvent>

namespace zv {

Fader::Fader(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 200);
    setValue(100);
}

void Fader::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void Fader::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

} // namespace zv
