#pragma once

#include "db/cached_lookup.h"
#include "db/word_database.h"
#include "engine/dialogs.h"
#include "engine/random_generator.h"
#include "render/text_area.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The SYNONYMS of a word in wordlist ("first|second|..."), or the empty text.
using SynonymLookup = CachedLookup<std::string>;
// Throws DatabaseError when the database has no wordlist to ask.
SynonymLookup synonymLookup(WordDatabase& database);

// A word replaced by one of its synonyms, between the marks split off it; a core not found is
// tried once more without its last character, and a dropped "s" is put back on the synonym.
// Makes one draw when the word has synonyms, none otherwise. A word whose core is not plain,
// or that has no synonyms, comes back exactly as it was.
std::string morphWord(std::string_view word, SynonymLookup& synonyms, RandomGenerator& generator);

// Every word of the text, each followed by one space: morphed when it passes the stop-word
// test, else as it was.
std::string morphText(std::string_view text, SynonymLookup& synonyms, RandomGenerator& generator);

// The "morph" button on the main text area, with the word database at databasePath.
std::optional<std::string> runMorph(TextArea& area, Dialogs& dialogs, RandomGenerator& generator,
                                    const std::string& databasePath);

} // namespace zv
