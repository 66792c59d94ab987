#pragma once

#include "app/widgets/pictures.h"

#include <QPixmap>

#include <utility>

class QPaintEvent;

namespace zv {

// A window of the program (Base: QWidget or QDialog) with its background picture stretched
// over it; without the picture it paints as Base does.
template <typename Base> class PicturedWindow : public Base {
  public:
    // The picture named `background` (as loadPicture finds it); the other arguments go to Base.
    template <typename... BaseArguments>
    explicit PicturedWindow(const char* background, BaseArguments&&... arguments)
        : Base(std::forward<BaseArguments>(arguments)...), background_(loadPicture(background)) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!paintStretched(*this, background_))
            Base::paintEvent(event);
    }

  private:
    QPixmap background_;
};

} // namespace zv
