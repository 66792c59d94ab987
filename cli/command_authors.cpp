#include "cli/command_line.h"
#include "cli/commands.h"
#include "fill/classic_authors.h"

namespace zv::cli {

// The names exactly as fill --author takes them (a trailing space included), one a line, for
// scripts and the shell's completion.
int runAuthors(CommandRun& run) {
    for (const char* author : CLASSIC_AUTHORS)
        run.output += std::string(author) + "\n";
    return EXIT_OK;
}

} // namespace zv::cli
