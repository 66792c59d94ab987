#pragma once

#include <QPixmap>
#include <QPushButton>

namespace zv {

// A push button drawn from four pictures named by its caption: caption + "U" (up), "D"
// (pressed), "F" (focused) and "X" (disabled). Without the up picture it stays an ordinary
// button showing its caption; a missing state picture falls back to the up picture. Screen
// readers announce the label its pictures show, and what it does.
class ImageButton : public QPushButton {
    Q_OBJECT

  public:
    explicit ImageButton(const QString& caption, QWidget* parent = nullptr);

    bool showsPictures() const { return !up_.isNull(); }
    // The picture the button shows in its present state (null while it shows its caption).
    QPixmap currentPicture() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The room the pictures take on screen, whatever their pixels.
    QSize pictureSize() const;

    QPixmap up_;
    QPixmap down_;
    QPixmap focus_;
    QPixmap disabled_;
};

} // namespace zv
