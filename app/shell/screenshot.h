#pragma once

#include "engine/result.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

namespace zv {

class Application;

// "--screenshot FILE.png [--window NAME] [--text FILE]": the program starts off screen, draws
// one of its windows after its start-up and saves it as a PNG instead of running. NAME is
// "main" (the default), "track1" to "track4" (also "--track K"), "board", the cut-up board of
// the main text, "ransomnote", its ransom note, "authors", the author text fill's window, or
// its two wordbook dialogs "bookname" and "customwait"; the text of FILE is put into the text
// area of the window (of the main window for the last five) first.
struct ScreenshotRequest {
    std::string path;
    std::string window = "main";
    std::string textFile; // empty for none
};

class ScreenshotUsageError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The program's usage line and options, as --help prints them.
std::string commandLineHelp();

// The request among the program's arguments (without the program name), or nothing when
// there is none. Throws ScreenshotUsageError when the switches are incomplete or wrong.
std::optional<ScreenshotRequest> screenshotRequestOf(const std::vector<std::string>& arguments);

// Draws the window as it stands, once pending events are handled, and writes it as a PNG.
// False when the file cannot be written.
bool saveScreenshot(QWidget& window, const std::string& path);

// Opens the requested window of the started program and saves it. Fails, saying why, when the
// text file cannot be read, the window does not open or the picture cannot be written.
Result<Done> takeScreenshot(Application& program, const ScreenshotRequest& request);

} // namespace zv
