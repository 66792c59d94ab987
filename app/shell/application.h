#pragma once

#include "app/shell/shell_dialogs.h"
#include "engine/random_generator.h"

#include <memory>

namespace zv {

class CMainFrame;

// The application object: settings, the home folder, the one random generator and the main
// window. A QApplication must exist first.
class Czivureduv4App {
  public:
    // Without `dialogs` the main window shows the real dialogs.
    explicit Czivureduv4App(std::unique_ptr<ShellDialogs> dialogs = nullptr);
    ~Czivureduv4App();

    // Sets up the home folder and shows the main window at (50, 50); a home folder that
    // cannot be set up is reported in a message box, and the program starts all the same.
    // False when the program cannot start.
    bool initInstance();

    CMainFrame& mainFrame() { return *frame_; }
    RandomGenerator& generator() { return generator_; }

  private:
    std::unique_ptr<ShellDialogs> dialogs_; // until the main window takes them
    RandomGenerator generator_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace zv
