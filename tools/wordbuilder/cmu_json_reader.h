#pragma once

#include "tools/wordbuilder/cmu_dictionary.h"

#include <string>
#include <string_view>

namespace zv::wordbuilder {

// The CMU pronouncing dictionary 0.7b as the npm package cmu-pronouncing-dictionary 1.0.3
// ships it (index.json): one JSON object, an entry a line, lower-case word -> ARPAbet phones
// with a stress digit on every vowel,
//   "banana": "B AH0 N AE1 N AH0",
// with alternative pronunciations under "word(1)", "word(2)". Only the first pronunciation of
// each word is kept, in the 0.4 dictionary's phones so that the two versions rhyme alike.
Pronunciations readCmuJson(const std::string& path);

// One pronunciation of that form as syllables: each vowel with the consonants before it, the
// consonants after the last vowel in the last syllable; stress 1 or 2 counts as stressed.
Pronunciation syllablesOfArpabet(std::string_view phones);

} // namespace zv::wordbuilder
