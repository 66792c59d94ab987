/*
 * Prints the plain text readRtf gets from the RTF input; any status other than Ok exits with
 * EXIT_CONVERSION_FAILED and rtfReadFailure's reason.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "render/rtf_reader.h"

namespace zv::cli {

int runRtf2Text(CommandRun& run) {
    RtfReadResult result = readRtf(run.input);
    if (result.status != RtfReadStatus::Ok) {
        run.error =
            "zivureduv-cli rtf2text: not a readable RTF document: " + rtfReadFailure(result);
        return EXIT_CONVERSION_FAILED;
    }
    run.output = std::move(result.text);
    return EXIT_OK;
}

} // namespace zv::cli
