#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

namespace zv {

class Czivureduv4App;

// "--screenshot FILE.png [--track K]": the program starts off screen, draws the main window
// (or track window K, 1 to 4) after its start-up and saves it as a PNG instead of running.
struct ScreenshotRequest {
    std::string path;
    int track = 0; // 0 for the main window
};

class ScreenshotUsageError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The request among the program's arguments (without the program name), or nothing when
// there is none. Throws ScreenshotUsageError when the switches are incomplete or wrong.
std::optional<ScreenshotRequest> screenshotRequestOf(const std::vector<std::string>& arguments);

// Draws the window as it stands, once pending events are handled, and writes it as a PNG.
// False when the file cannot be written.
bool saveScreenshot(QWidget& window, const std::string& path);

// Saves the requested window of the started program, showing its track window first when a
// track is asked for.
bool takeScreenshot(Czivureduv4App& program, const ScreenshotRequest& request);

} // namespace zv
