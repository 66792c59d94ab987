#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zv::wordbuilder {

// An ending and what it replaces at the end of the word it is added to.
using Ending = std::pair<const char*, const char*>;

// Plurals and third-person forms.
extern const std::vector<Ending> S_ENDINGS;
// Simple pasts, participles and -ing forms.
extern const std::vector<Ending> ED_ING_ENDINGS;
// Those and the comparatives and superlatives of adjectives.
extern const std::vector<Ending> INFLECTION_AND_COMPARISON_ENDINGS;

// The word and every word it may be a regular form of by one of the endings, a doubled final
// consonant undone too (shitting: shit, older: old). Most of them are no words.
std::vector<std::string> possibleBases(const std::string& word, const std::vector<Ending>& endings);

} // namespace zv::wordbuilder
