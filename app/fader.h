#pragma once

#include <QSlider>

namespace zv {

// A track's probability fader, 0 to 200. It follows the mouse only: keys never move it.
class Fader : public QSlider {
    Q_OBJECT
  public:
    explicit Fader(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace zv
