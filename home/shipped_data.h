#pragma once

#include <string>

namespace zv {

// The folder of the data shipped with the program (the word database, the pictures, the user
// guide, the board's and the ransom note's files), found from where the program itself lies,
// so that a built program and an installed one both find their own: PREFIX/bin/PROGRAM has it
// in PREFIX/share/zivureduv, a program of the build tree (build/app/zivureduv,
// build/cli/zivureduv-cli) in build/data.
std::string shippedDataFolder();

// The same for a program at `executable`: the first of the two places that is a folder, else
// the installed place.
std::string shippedDataFolderOf(const std::string& executable);

} // namespace zv
