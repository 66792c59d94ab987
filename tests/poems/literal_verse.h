#pragma once

// The rhymed verse and the haiku exactly as the program first built them: every word searched
// from the start of the text, every statement built as text and run afresh, every draw where the
// steps make it. The poems library must give the same poems, draw for draw.

#include "db/word_database.h"
#include "engine/random_generator.h"
#include "poems/poem_context.h"

#include <string>

namespace zv::literal {

struct Verse {
    int beats1;
    int beats2;
    bool alternate;
    std::string lineEnd;
};

// The HTML of the poem; the database is open.
std::string rhymedVerse(WordDatabase& database, RandomGenerator& generator, PoemState& state,
                        std::string text, const Verse& verse);
std::string haiku(WordDatabase& database, RandomGenerator& generator, PoemState& state,
                  std::string text);

} // namespace zv::literal
