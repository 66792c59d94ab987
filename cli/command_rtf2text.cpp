#include "cli/command_line.h"
#include "cli/commands.h"
#include "render/rtf_reader.h"

namespace zv::cli {

int runRtf2Text(CommandRun& run) {
    auto text = rtfToText(run.input);
    if (!text)
        return EXIT_CONVERSION_FAILED;
    run.output = std::move(*text);
    return EXIT_OK;
}

} // namespace zv::cli
