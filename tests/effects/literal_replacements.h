#pragma once

// The Morpher and the Swapper exactly as the program first did them: every word is searched
// from the start of the text, every lookup is a statement built as text and run afresh, and
// the swap's repeat memory compares each word with every earlier one. The effects library's
// versions must give the same results, draw for draw.

#include "db/word_database.h"
#include "engine/random_generator.h"

#include <string>

namespace zv::literal {

std::string morphWord(const std::string& word, WordDatabase& database, RandomGenerator& generator);
// The morph command's result, as handed to the text area.
std::string morph(const std::string& text, WordDatabase& database, RandomGenerator& generator);

std::string swapWord(const std::string& word, WordDatabase& database, RandomGenerator& generator);
// The swap command's result, as handed to the text area.
std::string swap(const std::string& text, WordDatabase& database, RandomGenerator& generator);

} // namespace zv::literal
