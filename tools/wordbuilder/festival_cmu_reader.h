#pragma once

#include "tools/wordbuilder/cmu_dictionary.h"

#include <string>

namespace zv::wordbuilder {

// The CMU pronouncing dictionary 0.4 in Festival's syllabified form, lines such as
//   ("cat" nil (((k ae t) 1)))
// Only the first pronunciation of each word is kept.
Pronunciations readFestivalCmu(const std::string& path);

} // namespace zv::wordbuilder
