#pragma once

#include "tools/wordbuilder/class_tables.h"
#include "tools/wordbuilder/word_sources.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace zv::wordbuilder {

constexpr std::size_t MAX_SYNONYMS = 12;

// The senses a writer means by a lemma: those WordNet's concordance tagged, the most tagged
// first; a lemma with no tagged sense is taken in its first. Senses filed under a usage domain
// of vulgarism, obscenity, ethnic slur or disparagement are left out.
std::vector<std::uint32_t> commonSenses(const WordNet& wordnet, PartOfSpeech part,
                                        const std::string& word);

// The SYNONYMS value of a word: the other single words of its common senses that the word list
// holds, in the part of speech of its class (a word of no class: in each of its parts, the
// most used first), at most twelve, joined by "|". An inflected verb form carries its verb's
// synonyms inflected the same way.
std::string synonymsField(const WordSources& sources, const ClassTables& tables,
                          const std::unordered_set<std::string>& listed, const std::string& word);

} // namespace zv::wordbuilder
