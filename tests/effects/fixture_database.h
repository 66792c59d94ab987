#pragma once

#include "support/scratch_folder.h"

#include <string>

namespace zv::test {

// A small words54.db made through the schema, shared by the tests of the suite. Its wordlist
// (WORD, CLASSNUM, SYNONYMS):
//   cat 0 "feline", cats 1 "", hello 0 "hi|howdy|hullo", walked 2 NULL, walke NULL "strode",
//   brave 7 NULL, shiny 8 NULL, oddity 9 "strange", kiss NULL "buss".
// Each class table holds its full ID range with the word table name + ID ("nouns41"), except
// that every adjective is two words ("adjectives41 more") and abstracts is empty.
const std::string& fixtureDatabasePath();

} // namespace zv::test
