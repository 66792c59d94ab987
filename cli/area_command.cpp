#include "cli/area_command.h"

#include "engine/text_area_operations.h"
#include "engine/text_command.h"

namespace zv::cli {

void MessageLog::showMessage(const std::string& text, const std::string& caption) {
    text_ += text + "\n";
    lastCaption_ = caption;
}

int runOnInputArea(CommandRun& run, const AreaCommand& command, int failureStatus) {
    MemoryTextArea area;
    area.setPlainText(run.input);
    MessageLog messages;
    const std::optional<std::string> result = command(area, messages);
    run.error = messages.text();
    if (!result)
        return messages.lastCaption() == NOT_ENOUGH_MEMORY_CAPTION ? EXIT_NO_MEMORY : failureStatus;
    run.output = run.raw ? *result : plainTextOf(area);
    return EXIT_OK;
}

} // namespace zv::cli
