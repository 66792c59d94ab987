#pragma once

// The text commands written out plainly: every word and sentence piece is searched from the
// start of the text, and the statistics count with a pairwise scan. The engine's indexed
// versions must give the same results, draw for draw.

#include "engine/random_generator.h"
#include "engine/word_shredder.h"
#include "engine/word_statistics.h"

#include <string>

namespace zv::literal {

std::string shuffleWords(const std::string& text, int snipSize, RandomGenerator& generator);
std::string shuffleSentences(const std::string& text, RandomGenerator& generator);
std::string shuffleInsideSentences(const std::string& text, RandomGenerator& generator);
std::string wordStatistics(const std::string& text, StatisticsForm form, bool filter);
std::string shredWords(const std::string& text, FragmentType type, int fragmentSize);

} // namespace zv::literal
