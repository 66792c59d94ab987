#pragma once

#include <QFrame>

namespace zv {

// The small "Processing edit request..." window shown while a long command runs: a captioned
// child of the window it is centred in, created at its first use and then only shown and hidden.
class WaitMessage : public QFrame {
    Q_OBJECT
  public:
    explicit WaitMessage(QWidget* host);

    // Shows it centred in the host and paints it at once, since the command that follows
    // keeps the event loop busy until it ends.
    void showCentred();
};

// The widget a window's wait message is centred in: a main window's form, else the window.
QWidget* waitHostOf(QWidget* window);

} // namespace zv
