#pragma once

#include "tools/wordbuilder/poslex_reader.h"

#include <string>

namespace zv::wordbuilder {

// Pronouns, determiners, numerals, prepositions, conjunctions, modal verbs, particles and
// interjections: words that hold a sentence together rather than say something, so no synonym
// can take their place (he is no helium, one no i). The part-of-speech lexicon's likeliest tag
// tells them, a short list adds the archaic ones it does not know (thou, hath).
bool isFunctionWord(const PosLexicon& lexicon, const std::string& word);

} // namespace zv::wordbuilder
