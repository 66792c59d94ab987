/*
 * Reads every source once in the constructor and answers word questions across them: which kind of
 * source attests a word, whether it is a name, and how common it is. The members are built in
 * their declaration order, so the constructor can hand wordnet_ to offensiveWords_ and authors_ to
 * frequencies_, lowerCaseWords_ and capitalisedInTexts_. isMoreCommon is a strict total order, so
 * sort and nth_element can use it directly.
 */
#include "tools/wordbuilder/word_sources.h"

#include "tools/wordbuilder/cmu_json_reader.h"
#include "tools/wordbuilder/festival_cmu_reader.h"
#include "tools/wordbuilder/spelling_lists.h"

#include <algorithm>
#include <iterator>

namespace zv::wordbuilder {

namespace {

// 0.7b is newer and larger: its pronunciations win, 0.4 adds the words 0.7b lacks.
CmuDictionary readCmuDictionary(const SourcePaths& paths) {
    CmuDictionary cmu;
    if (!paths.cmuDictionary07b.empty()) {
        // This load must come first: addMissingWords keeps what is already there, so 0.7b's
        // pronunciations win over 0.4's.
        cmu.addMissingWords(readCmuJson(paths.cmuDictionary07b));
    }
    cmu.addMissingWords(readFestivalCmu(paths.cmuDictionary));
    return cmu;
}

} // namespace

// Initialisation follows the member order in the class, not this list: moving a declaration above
// wordnet_ or authors_ would read an unbuilt member. An empty profanity path gives empty ratings
// instead of reading a file.
WordSources::WordSources(const SourcePaths& paths)
    : wordnet_(paths.wordnetFolder), cmu_(readCmuDictionary(paths)), gcide_(paths.gcideDictionary),
      posLexicon_(paths.posLexicon),
      offensiveWords_(wordnet_, paths.profanityList.empty()
                                    ? ProfanityRatings()
                                    : readProfanityList(paths.profanityList)),
      authors_(readAuthorCorpus(paths.corpusFolder)), frequencies_(countWords(authors_)),
      lowerCaseWords_(lowerCaseWords(authors_)),
      spellingListWords_(readSpellingLists(paths.spellingLists)),
      capitalisedInTexts_(capitalisedWords(authors_)) {}

int WordSources::frequency(const std::string& word) const {
    const auto found = frequencies_.find(word);
    // A word absent from the texts counts 0, so it ranks after every word that occurs.
    return found == frequencies_.end() ? 0 : found->second;
}

int WordSources::tagCount(const std::string& word) const {
    int total = 0;
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        // Sums over parts: a lemma that is both noun and verb adds both counts.
        total += wordnet_.tagCount(part, word);
    }
    return total;
}

bool WordSources::isAttested(const std::string& word) const {
    // Unlike isRecordedWord, this also accepts Webster's running text through mentions.
    return gcide_.mentions(word) || isRecordedWord(word);
}

bool WordSources::isAttestedBy(const std::string& word, Attestation sources) const {
    switch (sources) {
    case Attestation::Dictionaries:
        return isAttested(word);
    case Attestation::AuthorsTexts:
        return lowerCaseWords_.count(word) > 0;
    case Attestation::SpellingLists:
        return spellingListWords_.count(word) > 0;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

bool WordSources::isAttestedByAny(const std::string& word) const {
    // Tries the levels from most to least trusted and stops at the first that attests.
    return std::any_of(std::begin(ATTESTATION_LEVELS), std::end(ATTESTATION_LEVELS),
                       [&](Attestation sources) { return isAttestedBy(word, sources); });
}

bool WordSources::isRecordedWord(const std::string& word) const {
    if (cmu_.find(word) != nullptr || gcide_.find(word) != nullptr || posLexicon_.contains(word) ||
        wordnet_.glossesMention(word)) {
        return true;
    }
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        // The exception lists' keys are irregular forms, so "went" counts as recorded.
        if (wordnet_.lemma(part, word) != nullptr || wordnet_.exceptions(part).count(word) > 0) {
            return true;
        }
    }
    return false;
}

bool WordSources::isName(const std::string& word) const {
    if (wordnet_.writesInLowerCase(word)) {
        // One lower-case lemma settles it: the word is never a name, whatever the texts do.
        return false;
    }
    const bool wordnetLemma =
        std::any_of(ALL_PARTS_OF_SPEECH.begin(), ALL_PARTS_OF_SPEECH.end(),
                    [&](PartOfSpeech part) { return wordnet_.lemma(part, word) != nullptr; });
    // Past the check above, any WordNet lemma here is capitalised in every synset, so it is a
    // name; only words WordNet lacks fall to the texts.
    return wordnetLemma || capitalisedInTexts_.count(word) > 0;
}

bool WordSources::isMoreCommon(const std::string& a, const std::string& b) const {
    const int frequencyA = frequency(a);
    const int frequencyB = frequency(b);
    if (frequencyA != frequencyB) {
        return frequencyA > frequencyB;
    }
    const int tagsA = tagCount(a);
    const int tagsB = tagCount(b);
    if (tagsA != tagsB) {
        return tagsA > tagsB;
    }
    // Ties in frequency and tags fall to spelling: "cat" and "dog" both at 0 and 0 give "cat"
    // first, and a word never precedes itself.
    return a < b;
}

} // namespace zv::wordbuilder
