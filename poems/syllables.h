#pragma once

#include "poems/poem_context.h"

#include <string>
#include <string_view>

namespace zv {

class WordDatabase;

// The most words of a poem input whose syllable counts are fetched, in one query.
constexpr int SYLLABLE_CACHE_WORD_LIMIT = 200;

// A rule-of-thumb count, at least 1: the small words of a fixed table have their own count;
// any other word counts each lower-case consonant followed by a lower-case vowel ("aeiouy").
int estimateSyllables(std::string_view word);

// The count of the word without its punctuation: the cache's when it holds the stripped word
// (exact, case-sensitive), else the estimate.
int countSyllables(std::string_view word, const SyllableCache& cache);

// Refills the cache with the counts the syllcounts table gives for the first 200 words of the
// text, each stripped of punctuation and lower-cased, in one query on the open database.
// Database errors reach the caller.
void loadSyllableCounts(WordDatabase& database, std::string_view text, SyllableCache& cache);

} // namespace zv
