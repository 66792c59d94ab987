#pragma once

#include "tools/wordbuilder/class_tables.h"
#include "tools/wordbuilder/word_sources.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace zv::wordbuilder {

constexpr std::size_t MAX_SYNONYMS = 12;

// The senses that carry a lemma's use, the most tagged first: those holding a fair share of the
// times WordNet's concordance tagged the lemma (a rare sense adds nothing beside a dominant
// one); a lemma with no tagged sense is taken in its first. Left out are offensive senses,
// numerals (eleven, 11, xi), slang, senses that hold a banned word and senses in which WordNet
// writes the word only with a capital (He, the symbol of helium).
std::vector<std::uint32_t> commonSenses(const WordSources& sources, PartOfSpeech part,
                                        const std::string& word);

// The SYNONYMS value of a word, at most twelve items joined by "|": for each of its common
// senses in the part of speech of its class (a word of no class: in each of its parts, the most
// used first) the other members of the sense, the most tagged in that sense first; when a
// verb's or adjective's most common sense has few members, the common words WordNet relates to
// it follow them at once (similar adjectives, the ways of doing a verb and the verb it is a way
// of), and those of every sense follow when all members are few (for nouns also the more
// general noun and its kinds); a word whose common senses give nothing takes the members of its
// rarer ones. Every item is a word of the list, none a form of the word itself, an
// abbreviation, a function word or a vulgar word; function words get none. An inflected verb
// form or a plural noun carries its lemma's synonyms inflected the same way.
std::string synonymsField(const WordSources& sources, const ClassTables& tables,
                          const std::unordered_set<std::string>& listed, const std::string& word);

} // namespace zv::wordbuilder
