#pragma once

#include "tools/wordbuilder/word_sources.h"

#include <string>
#include <vector>

namespace zv::wordbuilder {

enum class VerbForm { Past, Ing, ThirdPerson };

// The attested inflected forms of a lemma by Webster's lists: the irregular forms WordNet and
// Webster 1913 record, or else the most common regular spelling of those that the most trusted
// sources (the dictionaries, up to the widest) attest. Empty when none is attested. For the
// lemmas WordNet lacks; its own lemmas take the forms it gives them (below).
std::vector<std::string> pluralForms(const WordSources& sources, const std::string& noun,
                                     Attestation widest = Attestation::Dictionaries);
std::vector<std::string> verbForms(const WordSources& sources, const std::string& verb,
                                   VerbForm form, Attestation widest = Attestation::Dictionaries);

// An inflected form and the most trusted kind of source that attests it.
struct AttestedForm {
    std::string form;
    Attestation attestation;
};

// The inflections WordNet itself gives a lemma of its own (its exception lists, or its rules
// for taking an ending off) that a source attests, every attested spelling (ageing, aging),
// the most trusted first, then the most used. A spelling that only Webster's running text
// attests is taken only when it is the lemma's one attested spelling: that text holds
// misprints.
std::vector<AttestedForm> wordnetPlurals(const WordSources& sources, const std::string& noun);
std::vector<AttestedForm> wordnetVerbForms(const WordSources& sources, const std::string& verb,
                                           VerbForm form);

// The endings WordNet's rules take off each verb form.
const std::vector<EndingRule>& endingsOf(VerbForm form);

} // namespace zv::wordbuilder
