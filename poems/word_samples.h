#pragma once

#include "db/word_schema.h"
#include "poems/poem_context.h"

#include <string>

namespace zv {

// Entries drawn by randomTableWords and samples drawn by authorSamples.
constexpr int TABLE_SAMPLE_COUNT = 50;
constexpr int AUTHOR_SAMPLE_COUNT = 40;

// The tables of the two shipped wordbooks, whose words and phrases the poems mix into the
// user's text.
inline constexpr const ShippedWordbook& NONSENSE_WORDS = SHIPPED_WORDBOOKS[0];
inline constexpr const ShippedWordbook& PERIOD_PHRASES = SHIPPED_WORDBOOKS[1];

// 50 entries of the numbered table drawn on the open database (IDs by reduction by subtraction
// over its entry count), each followed by one space. An entry that cannot be read gives empty
// text.
std::string randomTableWords(PoemContext& context, const ShippedWordbook& table);

// The same for 40 random samples of the classic authors' texts.
std::string authorSamples(PoemContext& context);

} // namespace zv
