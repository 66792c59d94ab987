#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/text_area_operations.h"
#include "fill/web_page_fill.h"
#include "render/memory_text_area.h"

namespace zv::cli {

namespace {

// Keeps the message a command shows, for standard error.
class MessageKeeper : public Dialogs {
  public:
    void showMessage(const std::string& text, const std::string&) override { message = text; }
    void showWaitMessage() override {}
    void hideWaitMessage() override {}

    std::string message;
};

} // namespace

int runWebfill(CommandRun& run) {
    if (!run.argument)
        throw UsageError("needs the page ADDRESS");
    CompanionService companion;
    WordServiceRoute route;
    route.host = run.value("host", DEFAULT_WORD_SERVICE_HOST);
    route.companion = &companion;
    MemoryTextArea area;
    MessageKeeper dialogs;
    const std::optional<std::string> answer = runWebPageFill(area, dialogs, *run.argument, route);
    if (!answer) {
        run.error = dialogs.message;
        return EXIT_REQUEST_FAILED;
    }
    run.output = run.raw ? *answer : plainTextOf(area);
    return EXIT_OK;
}

} // namespace zv::cli
