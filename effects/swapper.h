#pragma once

#include "db/cached_lookup.h"
#include "db/word_database.h"
#include "engine/dialogs.h"
#include "engine/random_generator.h"
#include "render/text_area.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The most words of a text one swap replaces; the words after them stay as they are.
constexpr int MAX_SWAP_WORDS = 600;

// What a swap asks the word database: the CLASSNUM of a word in wordlist, and the word of a
// given ID in each class table.
struct SwapLookups {
    // Throws DatabaseError when the database lacks wordlist or a class table.
    explicit SwapLookups(WordDatabase& database);

    CachedLookup<std::string> wordClass;
    std::vector<CachedLookup<int>> classWords; // by class number, 0 to 8
};

// A word replaced by a word drawn from its class's table, between the marks split off it (one
// draw per word whose class is found). A core that is not plain comes back alone, lower-cased
// and without the marks; a word without a class, or with a class number outside 0 to 8, comes
// back as it was.
std::string swapWord(std::string_view word, SwapLookups& lookups, RandomGenerator& generator);

// Every word of the text, each followed by one space: of the first MAX_SWAP_WORDS, those that
// pass the stop-word test swapped, the others and every later word as they were. A word met again
// takes the word that stands at the position of its last earlier occurrence in the output built so
// far, with no lookup or draw; that is its earlier replacement as long as every replacement before
// it was one word.
std::string swapText(std::string_view text, SwapLookups& lookups, RandomGenerator& generator);

// The "replacer" button on the main text area, with the word database at databasePath.
std::optional<std::string> runSwap(TextArea& area, Dialogs& dialogs, RandomGenerator& generator,
                                   const std::string& databasePath);

} // namespace zv
