#pragma once

#include "fill/fill_target.h"

#include <optional>
#include <string>

namespace zv {

class RandomGenerator;
class WordDatabase;

// Words poured by the random word fill, taken in turn from the nine class tables.
constexpr int RANDOM_FILL_WORDS = 150;

// 150 words, each followed by one space: word k from class table k modulo 9, at an ID drawn
// by reduction with that table's row count (one draw each). A failed lookup gives an empty
// word and the fill goes on.
std::string randomWords(const FillTarget& target, WordDatabase& database,
                        RandomGenerator& generator);

// The random word fill command (the "fill" button): the wait message, the undo copy, the
// words, and the area shown from its first line. Nothing when the database cannot be opened.
std::optional<std::string> runRandomWordFill(const FillTarget& target, RandomGenerator& generator);

} // namespace zv
