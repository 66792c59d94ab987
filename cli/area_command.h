#pragma once

#include "cli/command_line.h"
#include "engine/dialogs.h"
#include "render/memory_text_area.h"

#include <functional>
#include <optional>
#include <string>

namespace zv::cli {

// The messages a command shows, kept in order for standard error; the wait message is not shown.
class MessageLog : public Dialogs {
  public:
    void showMessage(const std::string& text, const std::string& caption) override;
    void showWaitMessage() override {}
    void hideWaitMessage() override {}

    const std::string& text() const { return text_; }
    // The caption of the last message, empty when none was shown.
    const std::string& lastCaption() const { return lastCaption_; }

  private:
    std::string text_;
    std::string lastCaption_;
};

// One of the program's commands run on a text area, exactly as a window runs it; it returns the
// result it handed to the area, or nothing when it stopped.
using AreaCommand = std::function<std::optional<std::string>(TextArea&, Dialogs&)>;

// Runs the command on an in-memory text area holding the input as typed text. run.output gets
// the result as handed to the area with --raw, else run.sharedOutput the area's plain text
// afterwards; run.error gets the messages shown. Returns EXIT_OK, EXIT_NO_MEMORY when the command
// ran out of memory, or failureStatus when it stopped otherwise.
int runOnInputArea(CommandRun& run, const AreaCommand& command,
                   int failureStatus = EXIT_CHECK_FAILED);

} // namespace zv::cli
