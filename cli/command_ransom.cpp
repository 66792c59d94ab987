#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/ransom_note_command.h"
#include "render/memory_text_area.h"

namespace zv::cli {

// The ransom note's own page of an area holding the input; each input line is one display line.
int runRansom(CommandRun& run) {
    MemoryTextArea area;
    area.setPlainText(run.input);
    run.output = ransomNotePageOf(area);
    return EXIT_OK;
}

} // namespace zv::cli
