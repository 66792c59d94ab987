#pragma once

#include "tools/wordbuilder/word_sources.h"

#include <string>
#include <vector>

namespace zv::wordbuilder {

enum class VerbForm { Past, Ing, ThirdPerson };

// The attested inflected forms of a lemma: the irregular forms WordNet and Webster 1913
// record, or else the most common regular spelling of those that the most trusted sources
// (the dictionaries, up to the widest) attest. Empty when none is attested.
std::vector<std::string> pluralForms(const WordSources& sources, const std::string& noun,
                                     Attestation widest = Attestation::Dictionaries);
std::vector<std::string> verbForms(const WordSources& sources, const std::string& verb,
                                   VerbForm form, Attestation widest = Attestation::Dictionaries);

} // namespace zv::wordbuilder
