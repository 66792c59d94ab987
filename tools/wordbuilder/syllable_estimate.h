#pragma once

#include <string>

namespace zv::wordbuilder {

// The program's rule-based syllable estimate for words without a pronunciation: a table of
// small words, else the number of consonant-vowel pairs (at least 1).
int estimateSyllables(const std::string& word);

} // namespace zv::wordbuilder
