#include "cli/command_line.h"
#include "cli/commands.h"
#include "engine/ransom_note_command.h"
#include "render/memory_text_area.h"

#include <cstdio>
#include <string_view>

namespace zv::cli {

// The ransom note's own page of an area holding the input; each input line is one display line.
int runRansom(CommandRun& run) {
    MemoryTextArea area;
    area.setPlainText(run.input);
    // The page is some twenty times the size of the text: it goes out as it is built.
    ransomNotePageOf(
        area, [](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), stdout); });
    return EXIT_OK;
}

} // namespace zv::cli
