#include "engine/text_command.h"

#include "engine/text_area_operations.h"
#include "engine/text_model.h"
#include "render/display_html.h"

#include <memory>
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
                                    std::optional<UndoContent>& earlierUndo) {
    // An area that holds its plain text hands it over, answers the length check and keeps its
    // content for the undo copy without writing RTF; any other streams its RTF out once for all.
    const std::shared_ptr<const std::string> atHand = area.plainTextAtHand();
    std::optional<std::string> rtf;
    if (!atHand)
        rtf = area.rtf();
    std::shared_ptr<const std::string> plainText = std::make_shared<const std::string>();
    if (frame.readsPlainText)
        plainText = atHand ? atHand : std::make_shared<const std::string>(plainTextOf(*rtf));
    const bool longEnough = rtf ? hasMinimumText(*rtf) : area.rtfReaches(MIN_TEXT_LENGTH);
    if (frame.checksMinimumText && !(longEnough && holdsAWord(*plainText))) {
        finishEdit(area, dialogs);
        showNotEnoughWords(dialogs);
        return std::nullopt;
    }
    if (frame.savesUndo)
        earlierUndo =
            area.exchangeUndoCopy(rtf ? UndoContent(std::move(*rtf)) : area.contentAsUndoCopy());
    std::optional<std::string> result = compute(*plainText);
    if (!result)
        return std::nullopt;
    if (frame.collapsesSpaces)
        result = collapseSpaces(std::move(*result));
    if (frame.finishEdit == FinishEditOrder::BeforeDisplay)
        finishEdit(area, dialogs);
    const bool shown = displayHtml(area, *result);
    if (!shown && earlierUndo)
        area.exchangeUndoCopy(std::move(*earlierUndo));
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
    std::optional<UndoContent> earlierUndo;
    try {
        return runSteps(area, dialogs, frame, compute, earlierUndo);
    } catch (const std::bad_alloc&) {
        // A huge text can need more memory than there is; the area stays as it was.
        if (earlierUndo)
            area.exchangeUndoCopy(std::move(*earlierUndo));
        if (frame.finishEdit != FinishEditOrder::Never)
            finishEdit(area, dialogs);
        dialogs.showMessage(NOT_ENOUGH_MEMORY_TEXT, NOT_ENOUGH_MEMORY_CAPTION);
        return std::nullopt;
    }
}

} // namespace zv
