/*
 * Fills an area from the words of the page at the single ADDRESS argument, through the word
 * service at --host or the default host. A failed request exits with EXIT_REQUEST_FAILED.
 */
#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "fill/web_page_fill.h"

namespace zv::cli {

int runWebfill(CommandRun& run) {
    if (run.arguments.size() != 1)
        throw UsageError("needs the page ADDRESS");
    CompanionService companion;
    WordServiceRoute route;
    route.host = run.value("host", DEFAULT_WORD_SERVICE_HOST);
    route.companion = &companion;
    return runOnInputArea(
        run,
        [&](TextArea& area, Dialogs& dialogs) {
            return runWebPageFill(area, dialogs, run.arguments.front(), route);
        },
        EXIT_REQUEST_FAILED);
}

} // namespace zv::cli
