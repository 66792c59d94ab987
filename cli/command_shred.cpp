/*
 * Cuts each word of the input down to a prefix, or a suffix with --suffix, of 3 to 5 characters
 * (default 3), through runShredder on an area.
 */
#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/word_shredder.h"

namespace zv::cli {

int runShred(CommandRun& run) {
    const FragmentType type = run.has("suffix") ? FragmentType::Suffix : FragmentType::Prefix;
    const int size = run.intValue("size", 3, 3, 5);
    return runOnInputArea(run, [&](TextArea& area, Dialogs& dialogs) {
        return runShredder(area, dialogs, type, size);
    });
}

} // namespace zv::cli
