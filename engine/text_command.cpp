#include "engine/text_command.h"

#include "engine/text_area_operations.h"
#include "engine/text_model.h"
#include "render/display_html.h"

#include <utility>

namespace zv {

void showNotEnoughWords(Dialogs& dialogs) {
    dialogs.showMessage(NOT_ENOUGH_WORDS_TEXT, NOT_ENOUGH_WORDS_CAPTION);
}

void showUnshownResult(Dialogs& dialogs) {
    dialogs.showMessage(UNSHOWN_RESULT_TEXT, UNSHOWN_RESULT_CAPTION);
}

std::optional<std::string> runTextCommand(TextArea& area, Dialogs& dialogs,
                                          const TextCommandFrame& frame,
                                          const TextComputation& compute) {
    std::string rtf = area.rtf();
    const std::string plainText = frame.readsPlainText ? plainTextOf(area, rtf) : std::string();
    if (frame.checksMinimumText && !(hasMinimumText(rtf) && holdsAWord(plainText))) {
        finishEdit(area, dialogs);
        showNotEnoughWords(dialogs);
        return std::nullopt;
    }
    // Kept for a result that cannot be shown, which leaves the undo copy as it was.
    std::string earlierUndo =
        frame.savesUndo ? std::exchange(area.undoCopy(), std::move(rtf)) : std::string();
    std::optional<std::string> result = compute(plainText);
    if (!result)
        return std::nullopt;
    if (frame.collapsesSpaces)
        result = collapseSpaces(*result);
    if (frame.finishEdit == FinishEditOrder::BeforeDisplay)
        finishEdit(area, dialogs);
    const bool shown = displayHtml(area, *result);
    if (!shown && frame.savesUndo)
        area.undoCopy() = std::move(earlierUndo);
    if (frame.finishEdit == FinishEditOrder::AfterDisplay)
        finishEdit(area, dialogs);
    if (!shown) {
        showUnshownResult(dialogs);
        return std::nullopt;
    }
    return result;
}

} // namespace zv
