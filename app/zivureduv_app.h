#pragma once

#include "engine/random_generator.h"

#include <memory>

namespace zv {

class CMainFrame;

// The application object: settings, the home folder, the one random generator and the main
// window. A QApplication must exist first.
class Czivureduv4App {
  public:
    Czivureduv4App();
    ~Czivureduv4App();

    // Shows the main window at (50, 50); false when the program cannot start.
    bool initInstance();

    CMainFrame& mainFrame() { return *frame_; }
    RandomGenerator& generator() { return generator_; }

  private:
    RandomGenerator generator_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace zv
