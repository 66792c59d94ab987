#include "engine/text_command.h"

#include "engine/text_area_operations.h"
#include "engine/text_model.h"
#include "render/display_html.h"

namespace zv {

std::optional<std::string> runTextCommand(TextArea& area, Dialogs& dialogs,
                                          const TextCommandFrame& frame,
                                          const TextComputation& compute) {
    const std::string rtf = area.rtf();
    if (frame.checksMinimumText && !hasMinimumText(rtf)) {
        finishEdit(area, dialogs);
        dialogs.showMessage(NOT_ENOUGH_WORDS_TEXT, NOT_ENOUGH_WORDS_CAPTION);
        return std::nullopt;
    }
    if (frame.savesUndo)
        area.undoCopy() = rtf;
    const std::string plainText = frame.readsPlainText ? plainTextOf(rtf) : std::string();
    std::optional<std::string> result = compute(plainText);
    if (!result)
        return std::nullopt;
    if (frame.collapsesSpaces)
        result = collapseSpaces(*result);
    if (frame.finishEdit == FinishEditOrder::BeforeDisplay)
        finishEdit(area, dialogs);
    displayHtml(area, *result);
    if (frame.finishEdit == FinishEditOrder::AfterDisplay)
        finishEdit(area, dialogs);
    return result;
}

} // namespace zv
