#pragma once

#include "poems/poem_context.h"

#include <string>
#include <string_view>

namespace zv {

// What the word queries give when no database word serves: it carries on as the stanza's end
// word, so later draws stay as they are, but a poem never shows it.
inline const std::string NOT_FOUND_WORD = "NOTFOUND";

// Appends the drawn word and `after` to the poem, or nothing where the word stands for none
// found (also as a rhyme falls back on it, lower-cased).
void appendFoundWord(std::string& poem, const std::string& word, std::string_view after = {});

// The rhyme group a line end gets when no word with its syllable count was found.
inline const std::string FALLBACK_RHYME_GROUP = "30";

enum class RhymeSlot { A, B };

// The random-word queries start above a random ID: a draw taken modulo this bound, which no draw
// reaches, so the start is the drawn value itself.
constexpr int RANDOM_START_BOUND = 107980;
// pickRandomRow first folds its draw into 0 to this value.
constexpr int ROW_PICK_FOLD = 5000;
// The fewest syllables a word of syllcounts has.
constexpr int MIN_TABLE_SYLLABLES = 1;

// The rows below need the context's database open.

// The first word above a random ID with that many syllables and a rhyme group, or "NOTFOUND".
// Its rhyme group goes into the slot's field ("30" when no word was found; unchanged when the
// query fails).
std::string randomWordBySyllables(PoemContext& context, int syllables, RhymeSlot slot);

// The first word above a random ID in the rhyme group; its syllable count goes into
// rhymeSyllables (0 when it has none). When there is none, a rhyme of stanzaEndWord.
std::string randomRhymingWord(PoemContext& context, const std::string& group);

// A random word of the same rhyme group as the word's lower-case core, else a word with the
// same last three letters, else that core. A core that may not go into a query (it holds
// punctuation or digits) gives back the word unchanged.
std::string findRhyme(PoemContext& context, const std::string& word);

// A random database word ending in the last three letters of a word of more than three, else
// the word itself. A database error is shown as "db error".
std::string suffixMatchWord(PoemContext& context, const std::string& word);

// A row from 0 to n of a loaded table of n + 1 rows, from one draw folded into 0 to 5000 and
// reduced by subtraction of n: rows above 5000 are never picked and low rows are favoured.
int pickRandomRow(RandomGenerator& generator, int n);

} // namespace zv
