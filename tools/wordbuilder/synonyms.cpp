#include "tools/wordbuilder/synonyms.h"

#include <algorithm>
#include <optional>

namespace zv::wordbuilder {

namespace {

// Usage domains whose words no writer wants offered in place of another.
const char* const OFFENSIVE_DOMAINS[] = {"vulgarism", "obscenity", "ethnic_slur", "disparagement"};

// The part of speech of each CLASSNUM.
constexpr PartOfSpeech PART_OF_CLASS[WORD_CLASS_COUNT] = {
    PartOfSpeech::Noun,   PartOfSpeech::Noun, PartOfSpeech::Verb,
    PartOfSpeech::Verb,   PartOfSpeech::Verb, PartOfSpeech::Verb,
    PartOfSpeech::Adverb, PartOfSpeech::Noun, PartOfSpeech::Adjective};

bool isOffensive(const WordNet& wordnet, const Synset& sense) {
    for (const std::uint32_t domain : sense.usageDomains) {
        // Usage domains are noun synsets.
        for (const std::string& word : wordnet.synset(PartOfSpeech::Noun, domain).words) {
            if (std::find(std::begin(OFFENSIVE_DOMAINS), std::end(OFFENSIVE_DOMAINS), word) !=
                std::end(OFFENSIVE_DOMAINS)) {
                return true;
            }
        }
    }
    return false;
}

void addSynonym(std::vector<std::string>& synonyms, const std::unordered_set<std::string>& listed,
                const std::string& word, const std::string& synonym) {
    if (synonyms.size() < MAX_SYNONYMS && synonym != word && listed.count(synonym) > 0 &&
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

// The parts of speech whose senses give the word's synonyms.
std::vector<PartOfSpeech> synonymParts(const WordSources& sources, const std::string& word,
                                       std::optional<PartOfSpeech> classPart) {
    if (classPart) {
        return {*classPart};
    }
    std::vector<PartOfSpeech> parts(ALL_PARTS_OF_SPEECH.begin(), ALL_PARTS_OF_SPEECH.end());
    std::stable_sort(parts.begin(), parts.end(), [&](PartOfSpeech a, PartOfSpeech b) {
        return sources.wordnet().tagCount(a, word) > sources.wordnet().tagCount(b, word);
    });
    return parts;
}

// The single words of the lemma's common senses in the parts of speech, in sense order.
std::vector<std::string> lemmaSynonyms(const WordSources& sources,
                                       const std::unordered_set<std::string>& listed,
                                       const std::string& word,
                                       const std::vector<PartOfSpeech>& parts) {
    std::vector<std::string> synonyms;
    for (const PartOfSpeech part : parts) {
        for (const std::uint32_t offset : commonSenses(sources.wordnet(), part, word)) {
            for (const std::string& member : sources.wordnet().synset(part, offset).words) {
                addSynonym(synonyms, listed, word, member);
            }
        }
    }
    return synonyms;
}

} // namespace

std::vector<std::uint32_t> commonSenses(const WordNet& wordnet, PartOfSpeech part,
                                        const std::string& word) {
    const Lemma* lemma = wordnet.lemma(part, word);
    if (lemma == nullptr) {
        return {};
    }
    std::vector<std::pair<int, std::uint32_t>> tagged; // (times tagged, synset)
    for (const std::uint32_t offset : lemma->synsets) {
        const int tags = wordnet.senseTagCount(part, word, offset);
        if (tags > 0) {
            tagged.emplace_back(tags, offset);
        }
    }
    std::stable_sort(tagged.begin(), tagged.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::uint32_t> senses;
    for (const auto& sense : tagged) {
        senses.push_back(sense.second);
    }
    if (senses.empty()) {
        senses.push_back(lemma->synsets.front());
    }
    senses.erase(std::remove_if(senses.begin(), senses.end(),
                                [&](std::uint32_t offset) {
                                    return isOffensive(wordnet, wordnet.synset(part, offset));
                                }),
                 senses.end());
    return senses;
}

std::string synonymsField(const WordSources& sources, const ClassTables& tables,
                          const std::unordered_set<std::string>& listed, const std::string& word) {
    const auto classNumber = tables.classNumbers.find(word);
    std::optional<PartOfSpeech> classPart;
    if (classNumber != tables.classNumbers.end()) {
        classPart = PART_OF_CLASS[std::size_t(classNumber->second)];
    }
    const auto inflection = tables.verbInflections.find(word);
    const bool isVerbForm = classNumber != tables.classNumbers.end() &&
                            (classNumber->second == VerbsPast || classNumber->second == VerbsIng ||
                             classNumber->second == VerbsPresent);
    if (isVerbForm && inflection != tables.verbInflections.end()) {
        std::vector<std::string> inflected;
        const VerbInflection& of = inflection->second;
        for (const std::string& synonym :
             lemmaSynonyms(sources, listed, of.base, {PartOfSpeech::Verb})) {
            const auto forms = tables.formsOfVerb.find(synonym);
            if (forms != tables.formsOfVerb.end()) {
                addSynonym(inflected, listed, word, forms->second[std::size_t(of.form)]);
            }
        }
        return joined(inflected);
    }
    return joined(lemmaSynonyms(sources, listed, word, synonymParts(sources, word, classPart)));
}

} // namespace zv::wordbuilder
