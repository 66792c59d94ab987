#include "cli/area_command.h"

#include "engine/text_area_operations.h"
#include "engine/text_command.h"

#include <utility>

namespace zv::cli {

void MessageLog::showMessage(const std::string& text, const std::string& caption) {
    text_ += text + "\n";
    lastCaption_ = caption;
}

int runOnInputArea(CommandRun& run, const AreaCommand& command, int failureStatus) {
    MemoryTextArea area;
    area.setPlainText(std::move(run.input));
    MessageLog messages;
    std::optional<std::string> result = command(area, messages);
    run.error = messages.text();
    if (!result)
        return messages.lastCaption() == NOT_ENOUGH_MEMORY_CAPTION ? EXIT_NO_MEMORY : failureStatus;
    if (run.raw) {
        run.output = std::move(*result);
        return EXIT_OK;
    }
    // Nothing is undone here: the text the command replaced and its result go before the
    // area's text is taken out, shared with the area rather than copied.
    result.reset();
    area.exchangeUndoCopy(UndoContent());
    run.sharedOutput = sharedPlainTextOf(area);
    return EXIT_OK;
}

} // namespace zv::cli
