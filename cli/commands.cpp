#include "cli/command_line.h"
#include "cli/commands.h"

namespace zv::cli {

const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = {
        {"rand", "[--count N]", "print N values of the random generator (default 5)",
         {{"count", true}}, false, runRand},
        {"data-dir", "", "print the folder of the shipped data the program installs from", {},
         false, runDataDir},
        {"html2rtf", "[--face F] [--height H] [--ppi P]",
         "print the RTF document of an HTML fragment in font F, height H, at P pixels per inch",
         {{"face", true}, {"height", true}, {"ppi", true}}, true, runHtml2Rtf},
        {"rtf2text", "", "print the plain text of an RTF document", {}, true, runRtf2Text},
    };
    return table;
}

} // namespace zv::cli
