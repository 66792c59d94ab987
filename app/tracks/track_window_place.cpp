#include "app/tracks/track_window_place.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zv {
namespace {

bool fits(const QRect& frame, const QRect& screen) {
    return screen.contains(frame);
}

// The nearest place to `frame` that keeps it on the screen, its top-left corner first.
QPoint keptOnScreen(const QRect& frame, const QRect& screen) {
    const int x =
        std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width() + 1));
    const int y =
        std::max(screen.top(), std::min(frame.top(), screen.bottom() - frame.height() + 1));
    return {x, y};
}

} // namespace

QPoint trackWindowPlace(const QRect& mainWindow, const QSize& trackFrame, const QRect& screen,
                        int track) {
    const int step = TRACK_CASCADE_STEP * track;
    const QRect right(QPoint(mainWindow.right() + 1 + step, mainWindow.top() + step), trackFrame);
    if (fits(right, screen))
        return right.topLeft();
    const QRect below(QPoint(mainWindow.left() + step, mainWindow.bottom() + 1 + step), trackFrame);
    if (fits(below, screen))
        return below.topLeft();
    return keptOnScreen(right, screen);
}

void placeBesideMainWindow(QWidget& trackWindow, const QWidget& mainWindow, int track) {
    // Before its first show a window has no frame yet; it gets one like the main window's.
    const QSize frameExtra = mainWindow.frameGeometry().size() - mainWindow.size();
    const QSize trackFrame = trackWindow.size() + frameExtra;
    const QScreen* screen = mainWindow.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    trackWindow.move(trackWindowPlace(mainWindow.frameGeometry(), trackFrame, available, track));
}

} // namespace zv
