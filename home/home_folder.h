#pragma once

#include <string>

namespace zv {

// The folder of the program's own files (the word database, the font defaults, the pages it
// writes): $ZIVUREDUV_HOME if set, else $XDG_DATA_HOME/zivureduv54, else
// ~/.local/share/zivureduv54. A relative XDG_DATA_HOME or HOME is ignored; empty when no
// absolute folder is known at all.
std::string homeFolder();

// The word database in the given home folder: home + "/words54.db" (one "/" between them);
// empty without a home folder.
std::string databasePath(const std::string& home = homeFolder());

} // namespace zv
