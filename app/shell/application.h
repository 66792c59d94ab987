#pragma once

#include "app/shell/shell_dialogs.h"
#include "engine/random_generator.h"

#include <memory>

namespace zv {

class MainWindow;
class SessionKeeper;

// Whether the program keeps its session (settings and a recovery copy of its texts) in the home
// folder: a screenshot draws the windows as they start and leaves the folder as it was.
enum class SessionKeeping { On, Off };

// The application object: settings, the home folder, the one random generator and the main
// window. A QApplication must exist first.
class Application {
  public:
    // Without `dialogs` the main window shows the real dialogs.
    explicit Application(std::unique_ptr<ShellDialogs> dialogs = nullptr);
    ~Application();

    // Sets up the home folder and shows the main window at (50, 50); a home folder that
    // cannot be set up is reported in a message box, and the program starts all the same.
    // Then, when kept, the last session comes back. False when the program cannot start.
    bool start(SessionKeeping keeping = SessionKeeping::On);

    MainWindow& mainWindow() { return *window_; }
    // The keeper of the session, or nullptr when it is not kept.
    SessionKeeper* session() { return session_; }
    RandomGenerator& generator() { return generator_; }

  private:
    std::unique_ptr<ShellDialogs> dialogs_; // until the main window takes them
    RandomGenerator generator_;
    std::unique_ptr<MainWindow> window_;
    SessionKeeper* session_ = nullptr; // owned by the window
};

} // namespace zv
