#pragma once

#include "tools/wordbuilder/author_samples.h"
#include "tools/wordbuilder/word_list.h"

#include <array>
#include <string>
#include <vector>

namespace zv::wordbuilder {

// Everything words54.db ships with.
struct WordDatabaseContent {
    std::vector<WordRow> wordList;
    std::array<std::vector<std::string>, 9> classTables;
    std::vector<AuthorSamples> authors;
    std::vector<std::string> nonsenseWords;
    std::vector<std::string> periodPhrases;
};

// Writes a new database file at path (replacing any old one only once the new one is
// complete): the schema of the program, then every row, IDs from 1 in the given order.
void writeWordDatabase(const std::string& path, const WordDatabaseContent& content);

} // namespace zv::wordbuilder
