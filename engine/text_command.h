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
// The message of a command whose result the text area cannot take.
constexpr const char* UNSHOWN_RESULT_TEXT =
    "The result could not be shown: the text holds a closing tag without its opening tag.";
constexpr const char* UNSHOWN_RESULT_CAPTION = "Zivureduv";
// The message of a command that runs out of memory on a large text.
constexpr const char* NOT_ENOUGH_MEMORY_TEXT = "Not enough memory for this text.";
constexpr const char* NOT_ENOUGH_MEMORY_CAPTION = "Not Enough Memory";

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

// Shows NOT_ENOUGH_WORDS_TEXT with its caption.
void showNotEnoughWords(Dialogs& dialogs);

// Shows UNSHOWN_RESULT_TEXT with its caption, for a result displayHtml could not convert.
void showUnshownResult(Dialogs& dialogs);

// One text command on one area: the minimum-text check, which also wants a word in the plain
// text (on failure: finishEdit, then the message, and the area and its undo copy stay as they
// were), the undo copy, the plain
// text, the computation, and the result shown through displayHtml. Returns the result as it
// was handed to displayHtml, or nothing when the check or the computation stopped the command;
// the area then shows what it showed before. A result that displayHtml cannot convert leaves
// the area and its undo copy as they were and shows UNSHOWN_RESULT_TEXT (after finishEdit when
// the frame finishes after the display), and nothing is returned. So does a command that runs
// out of memory, with NOT_ENOUGH_MEMORY_TEXT.
std::optional<std::string> runTextCommand(TextArea& area, Dialogs& dialogs,
                                          const TextCommandFrame& frame,
                                          const TextComputation& compute);

} // namespace zv
