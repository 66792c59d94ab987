#pragma once

#include <QPixmap>
#include <QSlider>

namespace zv {

// A track's probability fader, 0 to 200. When its pictures are there it is drawn from them
// alone: the channel picture at its own size and the thumb picture over it, the thumb's
// top-left colour see-through; otherwise it is an ordinary slider. It follows the mouse only:
// keys never move it.
class Fader : public QSlider {
    Q_OBJECT
  public:
    explicit Fader(QWidget* parent);

    // The left edge of the thumb picture. The formula takes the thumb as 10 pixels wide and
    // the range as 5 longer than it is, so the thumb never reaches the right end.
    int thumbX() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    QPixmap channel_;
    QPixmap thumb_;
};

} // namespace zv
