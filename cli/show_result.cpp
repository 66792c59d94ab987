/*
 * Turns a command's result into its output, either as handed in or after a round trip through an
 * in-memory text area.
 */
#include "cli/show_result.h"

#include "engine/text_area_operations.h"
#include "render/display_html.h"
#include "render/memory_text_area.h"

namespace zv::cli {

void showResult(CommandRun& run, const std::string& result) {
    if (run.raw) {
        run.output = result;
        return;
    }
    MemoryTextArea area;
    displayHtml(area, result);
    run.output = plainTextOf(area);
}

} // namespace zv::cli
