/*
 * Converts the HTML input to an RTF document. The font face, height and pixels per inch come from
 * the options, with the SystemLook values as defaults. A document that displayDocumentOf refuses
 * exits with EXIT_CONVERSION_FAILED.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "render/display_html.h"

namespace zv::cli {

int runHtml2Rtf(CommandRun& run) {
    SystemLook look;
    look.guiFont.face = run.value("face", look.guiFont.face);
    look.guiFont.height = run.intValue("height", look.guiFont.height, -1000000, 1000000);
    look.pixelsPerInch = run.intValue("ppi", look.pixelsPerInch, 1, 100000);
    const auto rtf = displayDocumentOf(run.input, look.guiFont, look);
    if (!rtf) {
        run.error = "zivureduv-cli html2rtf: not convertible: a closing tag finds no open group "
                    "to close";
        return EXIT_CONVERSION_FAILED;
    }
    run.output = *rtf;
    return EXIT_OK;
}

} // namespace zv::cli
