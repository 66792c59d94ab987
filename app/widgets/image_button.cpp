/*
 * Draws a push button from the pictures loaded for its caption, choosing one picture per state at
 * paint time, and falls back to the plain Qt button look when no up picture was found. The
 * constructor also gives screen readers the label entry that matches the lower-cased caption.
 */
#include "app/widgets/image_button.h"

#include "app/widgets/pictures.h"
#include "labels/button_labels.h"

#include <QPainter>

namespace zv {

ImageButton::ImageButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), up_(loadPicture(caption + "U")) {
    if (const ButtonLabel* entry = buttonLabelOf(caption.toLower().toStdString())) {
        setAccessibleName(entry->label);
        setAccessibleDescription(entry->description);
    }
    // Without an up picture the other three are never loaded, so showsPictures stays false and the
    // button keeps Qt's own size and painting.
    if (up_.isNull()) {
        return;
    }
    down_ = loadPicture(caption + "D");
    focus_ = loadPicture(caption + "F");
    disabled_ = loadPicture(caption + "X");
    setFixedSize(pictureSize());
}

QSize ImageButton::pictureSize() const {
    return up_.deviceIndependentSize().toSize();
}

QPixmap ImageButton::currentPicture() const {
    // A checked button (a track's switched-on "onoffb") stays pressed.
    if ((isDown() || isChecked()) && !down_.isNull()) {
        return down_;
    }
    if (hasFocus() && !focus_.isNull()) {
        return focus_;
    }
    if (!isEnabled() && !disabled_.isNull()) {
        return disabled_;
    }
    return up_;
}

QSize ImageButton::sizeHint() const {
    return showsPictures() ? pictureSize() : QPushButton::sizeHint();
}

void ImageButton::paintEvent(QPaintEvent* event) {
    if (!showsPictures()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, currentPicture());
}

} // namespace zv
