#pragma once

#include "engine/random_generator.h"
#include "tools/wordbuilder/class_tables.h"
#include "tools/wordbuilder/word_sources.h"

#include <string>
#include <vector>

namespace zv::wordbuilder {

// Words in the word list.
constexpr std::size_t WORD_LIST_SIZE = 108000;
// The random-word queries start above a draw of at most 32767, so the most common words take
// the IDs up to here, in shuffled order.
constexpr std::size_t SHUFFLED_WORDS = 32768;

// One row of wordlist and syllcounts; the ID is the position in the list plus 1.
struct WordRow {
    std::string word;
    int classNumber = -1; // -1: no class
    std::string synonyms;
    int rhymeGroup = 0;
    int syllables = 1;
};

// Every word of the class tables, then the most common other word forms of the sources, in
// ID order.
std::vector<WordRow> buildWordList(const WordSources& sources, const ClassTables& tables,
                                   RandomGenerator& generator);

} // namespace zv::wordbuilder
