#include "engine/text_command.h"

#include "engine/text_area_operations.h"
#include "engine/text_model.h"
#include "render/display_html.h"

#include <new>
#include <utility>

namespace zv {

void showNotEnoughWords(Dialogs& dialogs) {
    dialogs.showMessage(NOT_ENOUGH_WORDS_TEXT, NOT_ENOUGH_WORDS_CAPTION);
}

void showUnshownResult(Dialogs& dialogs) {
    dialogs.showMessage(UNSHOWN_RESULT_TEXT, UNSHOWN_RESULT_CAPTION);
}

namespace {

// The command's steps. `earlierUndo` receives the undo copy the command replaces, so that a
// result that cannot be made or shown leaves it as it was.
std::optional<std::string> runSteps(TextArea& area, Dialogs& dialogs, const TextCommandFrame& frame,
                                    const TextComputation& compute,
                                    std::optional<std::string>& earlierUndo) {
    std::string rtf = area.rtf();
    const std::string plainText = frame.readsPlainText ? plainTextOf(area, rtf) : std::string();
    if (frame.checksMinimumText && !(hasMinimumText(rtf) && holdsAWord(plainText))) {
        finishEdit(area, dialogs);
        showNotEnoughWords(dialogs);
        return std::nullopt;
    }
    if (frame.savesUndo)
        earlierUndo = std::exchange(area.undoCopy(), std::move(rtf));
    std::optional<std::string> result = compute(plainText);
    if (!result)
        return std::nullopt;
    if (frame.collapsesSpaces)
        result = collapseSpaces(*result);
    if (frame.finishEdit == FinishEditOrder::BeforeDisplay)
        finishEdit(area, dialogs);
    const bool shown = displayHtml(area, *result);
    if (!shown && earlierUndo)
        area.undoCopy() = std::move(*earlierUndo);
    if (frame.finishEdit == FinishEditOrder::AfterDisplay)
        finishEdit(area, dialogs);
    if (!shown) {
        showUnshownResult(dialogs);
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<std::string> runTextCommand(TextArea& area, Dialogs& dialogs,
                                          const TextCommandFrame& frame,
                                          const TextComputation& compute) {
    std::optional<std::string> earlierUndo;
    try {
        return runSteps(area, dialogs, frame, compute, earlierUndo);
    } catch (const std::bad_alloc&) {
        // A huge text can need more memory than there is; the area stays as it was.
        if (earlierUndo)
            area.undoCopy() = std::move(*earlierUndo);
        if (frame.finishEdit != FinishEditOrder::Never)
            finishEdit(area, dialogs);
        dialogs.showMessage(NOT_ENOUGH_MEMORY_TEXT, NOT_ENOUGH_MEMORY_CAPTION);
        return std::nullopt;
    }
}

} // namespace zv
