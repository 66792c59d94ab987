#pragma once

#include "db/word_schema.h"
#include "tools/wordbuilder/word_forms.h"
#include "tools/wordbuilder/word_sources.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace zv::wordbuilder {

// CLASSNUM values: indexes into WORD_CLASS_TABLES.
enum ClassNumber {
    Nouns = 0,
    PluralNouns = 1,
    VerbsPast = 2,
    VerbsIng = 3,
    VerbsPresent = 4,
    Verbs = 5,
    Adverbs = 6,
    Abstracts = 7,
    Adjectives = 8
};

// An inflected verb form and the verb it comes from.
struct VerbInflection {
    std::string base;
    VerbForm form;
};

struct ClassTables {
    // Each table's words, most common first, exactly its row count long unless the sources
    // run out of real words (then shortfalls says so).
    std::array<std::vector<std::string>, WORD_CLASS_COUNT> words;
    // Every word of every class the sources know (tables or not) -> its CLASSNUM: the class
    // in which the word is most used.
    std::unordered_map<std::string, int> classNumbers;
    // Inflected form -> its verb (the most used verb when several share the form).
    std::unordered_map<std::string, VerbInflection> verbInflections;
    // Verb -> its forms, for inflecting synonyms.
    std::unordered_map<std::string, std::array<std::string, 3>> formsOfVerb;
    // The table's plurals of WordNet's nouns and those nouns, each way, for giving plurals their
    // singular's synonyms.
    std::unordered_map<std::string, std::string> singularOfPlural;
    std::unordered_map<std::string, std::string> pluralOfNoun;
    std::vector<std::string> shortfalls;
    // Where the rows of each inflected table (pluralnouns, verbspast, verbsing, verbspresent)
    // come from: the row count after WordNet's forms attested by each kind of source
    // (ATTESTATION_LEVELS), then after the forms of Webster's lemmas and the lexicon's words.
    std::map<int, std::vector<std::size_t>> sourceSteps;
};

// The source steps of the inflected tables as a Markdown table: each table's rows, the range of
// IDs each step gave and the first word of each later range (docs/DATA.md shows it).
std::string sourceRangesTable(const ClassTables& tables);

ClassTables buildClassTables(const WordSources& sources);

} // namespace zv::wordbuilder
