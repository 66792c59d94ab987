#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zv {

// How far each track window sits from the one before it, right and down.
constexpr int TRACK_CASCADE_STEP = 30;

// Where the frame of track window `track` (0 to 3) goes: cascaded to the right of the main
// window's frame, or below it when the screen has no room on the right; kept on the screen
// where neither has room.
QPoint trackWindowPlace(const QRect& mainWindow, const QSize& trackFrame, const QRect& screen,
                        int track);

// Moves a newly made track window to its place beside `mainWindow` on that window's screen.
void placeBesideMainWindow(QWidget& trackWindow, const QWidget& mainWindow, int track);

} // namespace zv
