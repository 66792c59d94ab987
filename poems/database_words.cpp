/*
 * Draws the database words that poems end lines with and rhyme on. randomWordBySyllables and
 * randomRhymingWord take the first matching row above a random start ID and record the word's
 * rhyme group or syllable count in the shared PoemState. findRhyme looks up a word's rhyme group
 * and picks a random member through pickRandomRow, turning to suffixMatchWord for words without a
 * group. randomRhymingWord turns to findRhyme of the stanza's end word, so state written by
 * earlier draws steers later ones.
 */
#include "poems/database_words.h"

#include "db/database_error.h"
#include "db/database_failure_message.h"
#include "db/query_first_field.h"
#include "db/word_database.h"
#include "engine/word_marks.h"
#include "render/utf8.h"

namespace zv {
namespace {

// How many last letters a suffix rhyme shares with its word.
constexpr std::size_t SUFFIX_LENGTH = 3;

// The WORD column of the row pickRandomRow chooses in a loaded table with at least one row.
std::string pickRandomWord(PoemContext& context, WordTable& table) {
    // rowCount() - 1 is the last row's index, so a one-row table gives n = 0 and row 0.
    table.selectRow(pickRandomRow(context.generator, table.rowCount() - 1));
    return table.textField(0);
}

} // namespace

void appendFoundWord(std::string& poem, const std::string& word, std::string_view after) {
    // Compared case-insensitively, so any casing of the not-found word is left out of the poem.
    if (lowerCase(word) == lowerCase(NOT_FOUND_WORD))
        return;
    poem += word;
    poem += after;
}

int pickRandomRow(RandomGenerator& generator, int n) {
    // The draw is reduced against ROW_PICK_FOLD first, then against n; n of zero or below skips
    // the second step.
    const int folded = reduceBySubtraction(generator.rand(), ROW_PICK_FOLD);
    // A single row is row 0 (there is nothing to subtract).
    return n <= 0 ? 0 : reduceBySubtraction(folded, n);
}

std::string randomWordBySyllables(PoemContext& context, int syllables, RhymeSlot slot) {
    std::string& group =
        slot == RhymeSlot::A ? context.state.rhymeGroupA : context.state.rhymeGroupB;
    // Drawn before the syllable check, so a call with too few syllables still uses up one draw and
    // later draws stay in step.
    const int start = context.generator.drawRemainder(RANDOM_START_BOUND);
    // Every word has at least one syllable, so the query would scan the whole table for
    // nothing.
    if (syllables < MIN_TABLE_SYLLABLES) {
        group = FALLBACK_RHYME_GROUP;
        return NOT_FOUND_WORD;
    }
    try {
        // Rows with rhyme group 0 are excluded, so a returned word always has a group that a
        // rhyming line can query; LIMIT 1 above the start gives the first such word, not one
        // chosen evenly.
        const WordQuery row = context.database.runQuery(
            "SELECT syllcounts.WORD,wordlist.RHYMEGROUP FROM syllcounts LEFT JOIN "
            "wordlist ON syllcounts.ID = wordlist.ID WHERE syllcounts.ID > " +
            std::to_string(start) + " AND syllcounts.SYLLABLECOUNT = " + std::to_string(syllables) +
            " AND wordlist.RHYMEGROUP > 0 LIMIT 1");
        if (row.atEnd()) {
            group = FALLBACK_RHYME_GROUP;
            return NOT_FOUND_WORD;
        }
        group = row.textField(1);
        return row.textField(0);
    } catch (const DatabaseError&) {
        // On a query error the slot's group keeps its previous value.
        return NOT_FOUND_WORD;
    }
}

std::string randomRhymingWord(PoemContext& context, const std::string& group) {
    const int start = context.generator.drawRemainder(RANDOM_START_BOUND);
    try {
        const WordQuery row = context.database.runQuery(
            "SELECT wordlist.WORD,syllcounts.SYLLABLECOUNT FROM wordlist  LEFT JOIN syllcounts ON "
            "wordlist.ID = syllcounts.ID WHERE wordlist.ID > " +
            std::to_string(start) + " AND wordlist.RHYMEGROUP = " + group + " LIMIT 1");
        if (!row.atEnd()) {
            // A word without a syllable row reads as 0 through the default, so the rhyming line
            // counts nothing for it.
            context.state.rhymeSyllables = row.intField(1, 0);
            return row.textField(0);
        }
    } catch (const DatabaseError&) {
    }
    // Both an empty result and a query error end here.
    return findRhyme(context, context.state.stanzaEndWord);
}

std::string findRhyme(PoemContext& context, const std::string& word) {
    const std::string core = splitWordMarks(word).core;
    // Only plain cores go into the quoted query; any other core returns the word unchanged.
    if (!isPlainWord(core))
        return word;
    const std::string group = queryFirstField(
        context.database, "SELECT RHYMEGROUP FROM wordlist WHERE WORD = '" + core + "'");
    // An unknown word gives an empty field and group "0" means no group; both go to the suffix
    // match.
    if (group.empty() || group == "0")
        return suffixMatchWord(context, core);
    try {
        WordTable rhymes =
            context.database.loadTable("SELECT WORD FROM wordlist WHERE RHYMEGROUP = " + group);
        return pickRandomWord(context, rhymes);
    } catch (const DatabaseError&) {
        // A failing load gives an empty rhyme rather than the word.
        return {};
    }
}

std::string suffixMatchWord(PoemContext& context, const std::string& word) {
    // Counted in characters, not bytes; three or fewer return the word, so "cat" stays "cat" while
    // "hello" queries words ending in "llo".
    if (countCharacters(word) <= SUFFIX_LENGTH)
        return word;
    try {
        WordTable matches =
            context.database.loadTable("SELECT WORD FROM wordlist WHERE WORD LIKE '%" +
                                       std::string(lastCharacters(word, SUFFIX_LENGTH)) + "'");
        return matches.rowCount() > 0 ? pickRandomWord(context, matches) : word;
    } catch (const DatabaseError& error) {
        // The error is shown to the user, and the word itself still serves as the result.
        context.dialogs.showMessage(databaseFailureMessage(error), DATABASE_ERROR_CAPTION);
        return word;
    }
}

} // namespace zv
