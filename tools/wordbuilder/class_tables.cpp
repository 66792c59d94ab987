#include "tools/wordbuilder/class_tables.h"

#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <set>

namespace zv::wordbuilder {

namespace {

// Lexicographer files of abstract nouns: attributes, cognition, feelings, motives, states.
const std::set<int> ABSTRACT_LEXICOGRAPHER_FILES = {7, 9, 12, 16, 26};

// Candidates of one class: word -> how much the word is used in that class (WordNet's tag
// count of the lemma it belongs to).
using Candidates = std::map<std::string, int>;

void addCandidate(Candidates& candidates, const std::string& word, int strength) {
    const auto [place, added] = candidates.emplace(word, strength);
    if (!added) {
        place->second = std::max(place->second, strength);
    }
}

bool isStorableLemma(const std::string& word) {
    return word.size() >= 2 && isLowerWord(word);
}

// A lemma that is the plural of another noun (glasses, pants) is no singular noun.
bool isPluralOfAnotherNoun(const WordSources& sources, const std::string& word) {
    if (sources.wordnet().exceptions(PartOfSpeech::Noun).count(word) > 0) {
        return true;
    }
    if (!endsWith(word, "s")) {
        return false;
    }
    for (const std::string& base :
         {word.substr(0, word.size() - 1), word.substr(0, word.size() - 2),
          word.size() > 3 ? word.substr(0, word.size() - 3) + "y" : std::string()}) {
        if (!base.empty() && sources.wordnet().lemma(PartOfSpeech::Noun, base) != nullptr) {
            const auto plurals = pluralForms(sources, base);
            if (std::find(plurals.begin(), plurals.end(), word) != plurals.end()) {
                return true;
            }
        }
    }
    return false;
}

Candidates lemmaCandidates(const WordSources& sources, PartOfSpeech part) {
    Candidates candidates;
    for (const auto& [word, lemma] : sources.wordnet().lemmas(part)) {
        if (isStorableLemma(word)) {
            addCandidate(candidates, word, lemma.tagCount);
        }
    }
    return candidates;
}

Candidates singularNouns(const WordSources& sources) {
    Candidates nouns;
    for (const auto& [word, lemma] : sources.wordnet().lemmas(PartOfSpeech::Noun)) {
        if (isStorableLemma(word) && !sources.wordnet().isProperNoun(word) &&
            !isPluralOfAnotherNoun(sources, word)) {
            addCandidate(nouns, word, lemma.tagCount);
        }
    }
    return nouns;
}

// Nouns whose most frequent sense is a quality, state, feeling or idea.
Candidates abstractNouns(const WordSources& sources, const Candidates& nouns) {
    Candidates abstracts;
    for (const auto& [word, strength] : nouns) {
        const Lemma* lemma = sources.wordnet().lemma(PartOfSpeech::Noun, word);
        const int lexicographerFile =
            sources.wordnet().synset(PartOfSpeech::Noun, lemma->synsets.front()).lexicographerFile;
        if (ABSTRACT_LEXICOGRAPHER_FILES.count(lexicographerFile) > 0) {
            // Ahead of the plain noun class, so an abstract noun is counted as abstract.
            addCandidate(abstracts, word, strength + 1);
        }
    }
    return abstracts;
}

// Words that the part-of-speech lexicon records with a tag (nns: plural noun, vbd: simple
// past, vbg: -ing form).
Candidates lexiconWords(const WordSources& sources, const char* tag) {
    Candidates words;
    for (const auto& [word, tags] : sources.posLexicon().entries()) {
        if (tags.count(tag) > 0 && word.size() >= 2) {
            addCandidate(words, word, 0);
        }
    }
    return words;
}

Candidates pluralNouns(const WordSources& sources, const Candidates& nouns) {
    Candidates plurals;
    for (const auto& [noun, strength] : nouns) {
        for (const std::string& plural : pluralForms(sources, noun)) {
            if (plural != noun) {
                addCandidate(plurals, plural, strength);
            }
        }
    }
    return plurals;
}

// Words of one part of speech that Webster 1913 has and WordNet lacks, for classes WordNet
// cannot fill.
Candidates websterOnly(const WordSources& sources, bool GcideEntry::*part,
                       PartOfSpeech wordnetPart) {
    Candidates candidates;
    for (const auto& [word, entry] : sources.gcide().entries()) {
        if (entry.*part && isStorableLemma(word) &&
            sources.wordnet().lemma(wordnetPart, word) == nullptr) {
            addCandidate(candidates, word, 0);
        }
    }
    return candidates;
}

void addForms(ClassTables& tables, const WordSources& sources, const Candidates& verbs,
              std::array<Candidates, 3>& forms) {
    for (const auto& [verb, strength] : verbs) {
        auto& formsOfVerb = tables.formsOfVerb[verb];
        for (const VerbForm kind : {VerbForm::Past, VerbForm::Ing, VerbForm::ThirdPerson}) {
            const auto made = verbForms(sources, verb, kind);
            if (!made.empty()) {
                formsOfVerb[int(kind)] = made.front();
            }
            for (const std::string& form : made) {
                addCandidate(forms[int(kind)], form, strength);
                auto [place, added] =
                    tables.verbInflections.emplace(form, VerbInflection{verb, kind});
                if (!added &&
                    sources.wordnet().tagCount(PartOfSpeech::Verb, verb) >
                        sources.wordnet().tagCount(PartOfSpeech::Verb, place->second.base)) {
                    place->second = VerbInflection{verb, kind};
                }
            }
        }
    }
}

// The table's words: the most common candidates, as many as the table has rows.
std::vector<std::string> mostCommon(const WordSources& sources, const Candidates& candidates,
                                    int rows) {
    std::vector<std::string> words;
    words.reserve(candidates.size());
    for (const auto& entry : candidates) {
        words.push_back(entry.first);
    }
    std::sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
        return sources.isMoreCommon(a, b);
    });
    if (words.size() > std::size_t(rows)) {
        words.resize(std::size_t(rows));
    }
    return words;
}

void extendIfShort(Candidates& candidates, const Candidates& more, int rows) {
    if (candidates.size() < std::size_t(rows)) {
        for (const auto& [word, strength] : more) {
            addCandidate(candidates, word, strength);
        }
    }
}

} // namespace

ClassTables buildClassTables(const WordSources& sources) {
    ClassTables tables;
    std::array<Candidates, WORD_CLASS_COUNT> candidates;
    candidates[NOUNS] = singularNouns(sources);
    candidates[ABSTRACTS] = abstractNouns(sources, candidates[NOUNS]);
    candidates[PLURAL_NOUNS] = pluralNouns(sources, candidates[NOUNS]);
    const int pluralRows = WORD_CLASS_TABLES[PLURAL_NOUNS].rowCount;
    extendIfShort(candidates[PLURAL_NOUNS],
                  pluralNouns(sources, websterOnly(sources, &GcideEntry::noun, PartOfSpeech::Noun)),
                  pluralRows);
    extendIfShort(candidates[PLURAL_NOUNS], lexiconWords(sources, "nns"), pluralRows);
    candidates[ADJECTIVES] = lemmaCandidates(sources, PartOfSpeech::Adjective);
    candidates[ADVERBS] = lemmaCandidates(sources, PartOfSpeech::Adverb);
    extendIfShort(candidates[ADVERBS],
                  websterOnly(sources, &GcideEntry::adverb, PartOfSpeech::Adverb),
                  WORD_CLASS_TABLES[ADVERBS].rowCount);

    candidates[VERBS] = lemmaCandidates(sources, PartOfSpeech::Verb);
    std::array<Candidates, 3> forms;
    addForms(tables, sources, candidates[VERBS], forms);
    const int FORM_CLASS[] = {VERBS_PAST, VERBS_ING, VERBS_PRESENT};
    bool formsShort = false;
    for (int kind = 0; kind < 3; ++kind) {
        formsShort = formsShort ||
                     forms[std::size_t(kind)].size() <
                         std::size_t(WORD_CLASS_TABLES[std::size_t(FORM_CLASS[kind])].rowCount);
    }
    if (formsShort) {
        addForms(tables, sources, websterOnly(sources, &GcideEntry::verb, PartOfSpeech::Verb),
                 forms);
    }
    const char* const FORM_TAG[] = {"vbd", "vbg", "vbz"};
    for (int kind = 0; kind < 3; ++kind) {
        const std::size_t c = std::size_t(FORM_CLASS[kind]);
        candidates[c] = forms[std::size_t(kind)];
        extendIfShort(candidates[c], lexiconWords(sources, FORM_TAG[kind]),
                      WORD_CLASS_TABLES[c].rowCount);
    }

    for (int c = 0; c < WORD_CLASS_COUNT; ++c) {
        const WordClassTable& table = WORD_CLASS_TABLES[std::size_t(c)];
        tables.words[std::size_t(c)] =
            mostCommon(sources, candidates[std::size_t(c)], table.rowCount);
        const std::size_t made = tables.words[std::size_t(c)].size();
        if (made < std::size_t(table.rowCount)) {
            tables.shortfalls.push_back(std::string(table.name) + ": " + std::to_string(made) +
                                        " real words of " + std::to_string(table.rowCount));
        }
    }

    // CLASSNUM: the class of greatest use; ties go to the lower class number.
    std::unordered_map<std::string, int> bestStrength;
    for (int c = 0; c < WORD_CLASS_COUNT; ++c) {
        for (const auto& [word, strength] : candidates[std::size_t(c)]) {
            const auto [place, added] = bestStrength.emplace(word, strength);
            if (added || strength > place->second) {
                place->second = strength;
                tables.classNumbers[word] = c;
            }
        }
    }
    return tables;
}

} // namespace zv::wordbuilder
