#pragma once

#include <functional>

class QWidget;

namespace zv {

// The object name of the Cancel button a cancellable wait shows.
constexpr const char* WAIT_CANCEL_NAME = "waitCancel";

// Runs the work on a thread of its own while the windows go on painting, and shows a "Cancel"
// button in the wait message's place in `window`. Clicks and key presses meant for anything
// else are dropped, not kept for later: a command clicked during the wait would otherwise run
// after it. Cancel ends the wait at once and gives false; the work then runs on to its end
// unwatched. True when the work ended. A failure the work throws comes back here.
bool waitWithCancel(QWidget& window, const std::function<void()>& work);

} // namespace zv
