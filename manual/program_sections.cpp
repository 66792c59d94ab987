/*
 * Builds the manual sections the programs' pages share: a fixed FILES text and a SEE ALSO list of
 * the other programs.
 */
#include "manual/program_sections.h"

namespace zv {

ManSection homeFolderSection() {
    // The blank lines in the text become .PP breaks through roffText; the section has no list
    // entries.
    return {"FILES",
            "The program keeps the user's files (the word database words54.db with the user's "
            "wordbooks, fdefaults.txt, the pages of the cut-up board and the ransom note) in its "
            "home folder: $ZIVUREDUV_HOME when set, else $XDG_DATA_HOME/zivureduv54, else "
            "~/.local/share/zivureduv54. Whatever is missing there is copied from the shipped "
            "data on start-up; a words54.db that is there is never replaced.\n\n"
            "The desktop program keeps its settings there in settings.txt and, while it runs, a "
            "copy of its texts and settings in recovery.txt, which a normal exit removes; the next "
            "start after a crash offers to restore it. A damaged one is renamed with .damaged "
            "added. Every file the programs write there is written whole and renamed into place, "
            "replacing a link instead of following it.\n\n"
            "The shipped data lies in share/zivureduv under the prefix the program is installed "
            "in: /usr/share/zivureduv for the package. Removing the package leaves the home "
            "folder as it is.",
            {}};
}

ManSection seeAlsoSection(const std::string& program) {
    std::string others;
    // The program itself is skipped, so each page names the other two in this order; a name
    // outside the list gets all three. For "zivureduv-cli" the text is "zivureduv(1),
    // zivureduv-words(1)".
    for (const char* name : {"zivureduv", "zivureduv-cli", "zivureduv-words"}) {
        if (program == name)
            continue;
        others += (others.empty() ? "" : ", ") + std::string(name) + "(1)";
    }
    return {"SEE ALSO", others, {}};
}

} // namespace zv
