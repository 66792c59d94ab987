#pragma once

#include <string>

namespace zv {

// Everything a command asks of the person at the screen: message boxes and the wait message.
// The desktop program shows real windows; tests and the command-line front end answer in code.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A message box with an OK button only.
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
    virtual void showWaitMessage() = 0;
    virtual void hideWaitMessage() = 0;
};

} // namespace zv
