#pragma once

#include "engine/dialogs.h"
#include "render/text_area.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The message of a command that finds too little text to work on.
constexpr const char* NOT_ENOUGH_WORDS_TEXT = "Not enough words in text area.";
constexpr const char* NOT_ENOUGH_WORDS_CAPTION = "MINIMUM WORD COUNT NOT MET";

// Where a command brings the area's first line to the top and hides the wait message.
enum class FinishEditOrder { BeforeDisplay, AfterDisplay, Never };

// The steps in which the text commands differ; everything else they share.
struct TextCommandFrame {
    bool checksMinimumText = false;
    bool savesUndo = true;
    // Commands whose input is not the area's own text skip the RTF reader.
    bool readsPlainText = true;
    bool collapsesSpaces = false;
    FinishEditOrder finishEdit = FinishEditOrder::AfterDisplay;
};

// Builds a result from the area's plain text (empty when the frame does not read it), or gives
// nothing when the command stops there, having told the user why.
using TextComputation = std::function<std::optional<std::string>(std::string_view plainText)>;

// One text command on one area: the minimum-text check (on failure: finishEdit, then the
// message, and the area and its undo copy stay as they were), the undo copy, the plain
// text, the computation, and the result shown through displayHtml. Returns the result as it
// was handed to displayHtml, or nothing when the check or the computation stopped the command;
// the area then shows what it showed before.
std::optional<std::string> runTextCommand(TextArea& area, Dialogs& dialogs,
                                          const TextCommandFrame& frame,
                                          const TextComputation& compute);

} // namespace zv
