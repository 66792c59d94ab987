#pragma once

#include "tools/wordbuilder/author_corpus.h"
#include "tools/wordbuilder/cmu_dictionary.h"
#include "tools/wordbuilder/gcide_reader.h"
#include "tools/wordbuilder/offensive_words.h"
#include "tools/wordbuilder/poslex_reader.h"
#include "tools/wordbuilder/wordnet_reader.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace zv::wordbuilder {

struct SourcePaths {
    std::string wordnetFolder;
    std::string cmuDictionary;    // 0.4 in Festival's form
    std::string cmuDictionary07b; // the npm package's JSON; empty when it is not installed
    std::string gcideDictionary;
    std::string posLexicon;
    std::string corpusFolder;
    // Spelling word lists (SCOWL); none when they are not installed.
    std::vector<std::string> spellingLists;
    // The profanity list (the npm package cuss); empty when it is not installed.
    std::string profanityList;
};

// The sources that may attest a form made by a spelling rule, the most trusted first.
enum class Attestation {
    Dictionaries, // WordNet, the CMU dictionary, Webster 1913, the part-of-speech lexicon
    AuthorsTexts, // the authors' texts where they write the word in lower case
    SpellingLists // the spelling word lists
};
constexpr Attestation ATTESTATION_LEVELS[] = {Attestation::Dictionaries, Attestation::AuthorsTexts,
                                              Attestation::SpellingLists};

// Everything the database is made from, read once.
class WordSources {
  public:
    explicit WordSources(const SourcePaths& paths);

    const WordNet& wordnet() const { return wordnet_; }
    const CmuDictionary& cmu() const { return cmu_; }
    const Gcide& gcide() const { return gcide_; }
    const PosLexicon& posLexicon() const { return posLexicon_; }
    const std::vector<AuthorText>& authors() const { return authors_; }
    const OffensiveWords& offensiveWords() const { return offensiveWords_; }

    // How often the word occurs in the authors' texts.
    int frequency(const std::string& word) const;
    // The number of tagged senses of the word over all parts of speech.
    int tagCount(const std::string& word) const;
    // A word some source records as a word in its own right: WordNet (lemmas, irregular forms,
    // glosses), the CMU dictionary (either version), a Webster 1913 headword or the
    // part-of-speech lexicon. Webster's running text is left out: misprinted forms stand in it
    // ("imp. & p. p. {Disapointed}").
    bool isRecordedWord(const std::string& word) const;
    // A recorded word or one Webster's text uses: the test every word made by a spelling rule
    // must pass.
    bool isAttested(const std::string& word) const;
    // Whether the sources of one kind attest the word (the dictionaries: isAttested).
    bool isAttestedBy(const std::string& word, Attestation sources) const;
    // Whether the sources of any kind attest the word.
    bool isAttestedByAny(const std::string& word) const;
    // A name, not a common word: WordNet writes it only with a capital, or, when WordNet does
    // not know it, the authors' texts write it with a capital nearly everywhere but at the start
    // of a sentence. A word WordNet writes in lower case somewhere is a word (god, jack).
    bool isName(const std::string& word) const;
    // The lower-case words of the spelling word lists.
    const std::unordered_set<std::string>& spellingListWords() const { return spellingListWords_; }
    // Ranks words by commonness: frequency in the texts, then WordNet's tag counts, then
    // alphabetically so the order is total.
    bool isMoreCommon(const std::string& a, const std::string& b) const;

  private:
    WordNet wordnet_;
    CmuDictionary cmu_;
    Gcide gcide_;
    PosLexicon posLexicon_;
    OffensiveWords offensiveWords_;
    std::vector<AuthorText> authors_;
    WordFrequencies frequencies_;
    std::unordered_set<std::string> lowerCaseWords_;
    std::unordered_set<std::string> spellingListWords_;
    std::unordered_set<std::string> capitalisedInTexts_;
};

} // namespace zv::wordbuilder
