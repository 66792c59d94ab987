#pragma once

// The text commands written out plainly: every word and sentence piece is searched from the
// start of the text, and the statistics count with a pairwise scan. The engine's indexed
// versions must give the same results, draw for draw. The word clean-ups, the stop-word test,
// the character count and the order of the snips are written out here too, so a fault in one
// of the engine's shared helpers shows as a disagreement.

#include "engine/random_generator.h"
#include "engine/word_shredder.h"
#include "engine/word_statistics.h"

#include <string>
#include <vector>

namespace zv::literal {

std::string shuffleWords(const std::string& text, int snipSize, RandomGenerator& generator);
std::string shuffleSentences(const std::string& text, RandomGenerator& generator);
std::string shuffleInsideSentences(const std::string& text, RandomGenerator& generator);
std::string wordStatistics(const std::string& text, StatisticsForm form, bool filter);
std::string shredWords(const std::string& text, FragmentType type, int fragmentSize);
// Drops every space that another space follows.
std::string collapseSpaces(const std::string& text);

// The stop words as the program lists them, in its order ("we" stands twice).
extern const std::vector<std::string> STOP_WORDS;

} // namespace zv::literal
