#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace zv::wordbuilder {

// The words of spelling word lists (one word a line, as Debian's wamerican-huge and
// wbritish-huge ship SCOWL) that are written in the letters a to z only: names, possessives
// ("cat's") and words with accents are left out.
std::unordered_set<std::string> readSpellingLists(const std::vector<std::string>& paths);

} // namespace zv::wordbuilder
