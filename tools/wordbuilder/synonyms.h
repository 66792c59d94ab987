#pragma once

#include "tools/wordbuilder/class_tables.h"
#include "tools/wordbuilder/word_sources.h"

#include <string>
#include <vector>

namespace zv::wordbuilder {

constexpr std::size_t MAX_SYNONYMS = 12;

// WordNet synonyms of a lemma: single lower-case words of its synsets, the most frequent
// senses first, without the word itself and without repeats, at most twelve.
std::vector<std::string> lemmaSynonyms(const WordSources& sources, const std::string& word,
                                       bool verbsOnly);

// The SYNONYMS value of a word: its synonyms joined by "|". An inflected verb form carries its
// verb's synonyms inflected the same way.
std::string synonymsField(const WordSources& sources, const ClassTables& tables,
                          const std::string& word);

} // namespace zv::wordbuilder
