#pragma once

#include "fill/fill_target.h"

#include <optional>
#include <string>

namespace zv {

class RandomGenerator;
class WordDatabase;

// Entries drawn by the wordbook fill.
constexpr int WORDBOOK_FILL_ENTRIES = 300;
// A stored entry is one word or a group of this many words split at single spaces.
constexpr int WORDBOOK_GROUP_SIZE = 10;

// 300 entries of the wordbook table whose highest ID is `highestId` (> 0), each preceded by one
// space: per entry an ID drawn by reduction with highestId and a piece number s drawn by
// reduction with 10 (two draws each). A single-word entry (an empty one too) comes out whole;
// a group gives its piece s counted from 0, or nothing when it has no such piece.
std::string wordbookWords(WordDatabase& database, const std::string& tableName, int highestId,
                          RandomGenerator& generator);

// The wordbook fill of the book named `bookName` in the catalogue: no wait message, and
// nothing poured from an empty wordbook. A database failure, a name without a catalogue row
// among them, is shown as "db error" with its message and leaves the area as it was.
std::optional<std::string> fillFromWordbook(const FillTarget& target, RandomGenerator& generator,
                                            const std::string& bookName);

} // namespace zv
