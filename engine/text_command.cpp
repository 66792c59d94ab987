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

std::optional<std::string> runTextCommand(TextArea& area, Dialogs& dialogs,
                                          const TextCommandFrame& frame,
                                          const TextComputation& compute) {
    const std::string rtf = area.rtf();
    if (frame.checksMinimumText && !hasMinimumText(rtf)) {
        finishEdit(area, dialogs);
        showNotEnoughWords(dialogs);
        return std::nullopt;
    }
    // Kept for a result that cannot be shown, which leaves the undo copy as it was.
    std::string earlierUndo = frame.savesUndo ? std::exchange(area.undoCopy(), rtf) : std::string();
    std::optional<std::string> result;
    bool shown = false;
    try {
        const std::string plainText = frame.readsPlainText ? plainTextOf(rtf) : std::string();
        result = compute(plainText);
        if (!result)
            return std::nullopt;
        if (frame.collapsesSpaces)
            result = collapseSpaces(*result);
        if (frame.finishEdit == FinishEditOrder::BeforeDisplay)
            finishEdit(area, dialogs);
        shown = displayHtml(area, *result);
    } catch (const std::bad_alloc&) {
        // A huge text can need more memory than there is; the area stays as it was.
        if (frame.savesUndo)
            area.undoCopy() = std::move(earlierUndo);
        if (frame.finishEdit != FinishEditOrder::Never)
            finishEdit(area, dialogs);
        dialogs.showMessage(NOT_ENOUGH_MEMORY_TEXT, NOT_ENOUGH_MEMORY_CAPTION);
        return std::nullopt;
    }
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
