#pragma once

#include "tools/wordbuilder/cmu_dictionary.h"

#include <string>
#include <vector>

namespace zv::wordbuilder {

// The rhyme group of each word, in the words' order: words whose pronunciations share their
// ending from the last stressed vowel get one positive number (numbered in order of first
// appearance); a word that rhymes with no other word, or has no pronunciation, gets 0.
std::vector<int> rhymeGroups(const CmuDictionary& cmu, const std::vector<std::string>& words);

} // namespace zv::wordbuilder
