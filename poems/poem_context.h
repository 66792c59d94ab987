#pragma once

#include "engine/dialogs.h"
#include "engine/random_generator.h"

#include <map>
#include <string>

namespace zv {

class WordDatabase;

// Syllable counts of the lower-case words of the current poem input, as the database gives them.
using SyllableCache = std::map<std::string, int>;

// What the poems keep between one poem and the next, for as long as the main form lives. It is
// never reset: each poem starts from what the last one left.
struct PoemState {
    SyllableCache syllableCache;
    std::string rhymeGroupA;   // rhyme group of the last word drawn by syllables in slot A
    std::string rhymeGroupB;   // the same for slot B (second line of an alternate quatrain)
    std::string stanzaEndWord; // end word of the first line of the current stanza
    std::string secondEndWord; // end word of the second line of the current quatrain
    int rhymeSyllables = 0;    // syllables of the last word found by rhyme group
};

// Everything a poem works with besides its text area: the main form's database connection and
// the file it opens, the program's generator, the poem state and the message boxes.
struct PoemContext {
    WordDatabase& database;
    std::string databasePath;
    RandomGenerator& generator;
    PoemState& state;
    Dialogs& dialogs;
};

} // namespace zv
