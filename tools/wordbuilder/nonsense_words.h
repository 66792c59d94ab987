#pragma once

#include "engine/random_generator.h"

#include <functional>
#include <string>
#include <vector>

namespace zv::wordbuilder {

// Invented words of 4 to 10 letters that read like English: a letter model (each letter
// drawn after the two before it, as often as it follows them in the training words) is run
// until it has made `count` distinct words that isRealWord rejects.
std::vector<std::string> inventWords(const std::vector<std::string>& trainingWords,
                                     std::size_t count,
                                     const std::function<bool(const std::string&)>& isRealWord,
                                     RandomGenerator& generator);

} // namespace zv::wordbuilder
