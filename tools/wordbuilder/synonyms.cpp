#include "tools/wordbuilder/synonyms.h"

#include "tools/wordbuilder/text_words.h"

#include <algorithm>

namespace zv::wordbuilder {

namespace {

void addSynonym(std::vector<std::string>& synonyms, const std::string& word,
                const std::string& synonym) {
    if (synonyms.size() < MAX_SYNONYMS && synonym != word && isLowerWord(synonym) &&
        std::find(synonyms.begin(), synonyms.end(), synonym) == synonyms.end()) {
        synonyms.push_back(synonym);
    }
}

std::string joined(const std::vector<std::string>& synonyms) {
    std::string field;
    for (const std::string& synonym : synonyms) {
        field += field.empty() ? "" : "|";
        field += synonym;
    }
    return field;
}

} // namespace

std::vector<std::string> lemmaSynonyms(const WordSources& sources, const std::string& word,
                                       bool verbsOnly) {
    // Parts of speech in which the word is most used come first.
    std::vector<PartOfSpeech> parts;
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        if (sources.wordnet().lemma(part, word) != nullptr &&
            (!verbsOnly || part == PartOfSpeech::Verb)) {
            parts.push_back(part);
        }
    }
    std::stable_sort(parts.begin(), parts.end(), [&](PartOfSpeech a, PartOfSpeech b) {
        return sources.wordnet().tagCount(a, word) > sources.wordnet().tagCount(b, word);
    });
    std::vector<std::string> synonyms;
    for (const PartOfSpeech part : parts) {
        for (const std::uint32_t offset : sources.wordnet().lemma(part, word)->synsets) {
            for (const std::string& member : sources.wordnet().synset(part, offset).words) {
                addSynonym(synonyms, word, member);
            }
        }
    }
    return synonyms;
}

std::string synonymsField(const WordSources& sources, const ClassTables& tables,
                          const std::string& word) {
    const auto classNumber = tables.classNumbers.find(word);
    const auto inflection = tables.verbInflections.find(word);
    const bool isVerbForm =
        classNumber != tables.classNumbers.end() &&
        (classNumber->second == VERBS_PAST || classNumber->second == VERBS_ING ||
         classNumber->second == VERBS_PRESENT);
    if (isVerbForm && inflection != tables.verbInflections.end()) {
        std::vector<std::string> inflected;
        const VerbInflection& of = inflection->second;
        for (const std::string& synonym : lemmaSynonyms(sources, of.base, true)) {
            const auto forms = tables.formsOfVerb.find(synonym);
            if (forms != tables.formsOfVerb.end()) {
                addSynonym(inflected, word, forms->second[std::size_t(of.form)]);
            }
        }
        if (!inflected.empty()) {
            return joined(inflected);
        }
    }
    return joined(lemmaSynonyms(sources, word, false));
}

} // namespace zv::wordbuilder
