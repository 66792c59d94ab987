#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/board_command.h"

namespace zv::cli {

// The board's own command on an area holding the input; the page it would write is printed.
int runBoard(CommandRun& run) {
    MemoryTextArea area;
    area.setPlainText(run.input);
    MessageLog messages;
    const std::optional<std::string> page = boardPageOfArea(area, messages);
    run.error = messages.text();
    if (!page)
        return EXIT_CHECK_FAILED;
    run.output = *page;
    return EXIT_OK;
}

} // namespace zv::cli
