#pragma once

#include "manual/man_page.h"

#include <string>

namespace zv {

// The sections that the pages of the desktop program and of zivureduv-cli share: where the
// program keeps the user's files.
ManSection homeFolderSection();

// SEE ALSO: the pages of Zivureduv's other programs than `program`.
ManSection seeAlsoSection(const std::string& program);

} // namespace zv
