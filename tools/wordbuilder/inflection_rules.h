#pragma once

#include <string>
#include <vector>

namespace zv::wordbuilder {

// Regular spellings of an inflected form, most likely first. A spelling rule alone never
// makes a word: callers keep only the candidates a source attests.
std::vector<std::string> pluralCandidates(const std::string& noun);
// Plurals by older or borrowed patterns (chairmen, criteria, fungi), tried only when the
// regular plural is not attested.
std::vector<std::string> learnedPluralCandidates(const std::string& noun);
std::vector<std::string> pastCandidates(const std::string& verb);
std::vector<std::string> ingCandidates(const std::string& verb);
std::vector<std::string> thirdPersonCandidates(const std::string& verb);

} // namespace zv::wordbuilder
