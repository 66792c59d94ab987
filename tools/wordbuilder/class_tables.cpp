#include "tools/wordbuilder/class_tables.h"

#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

namespace zv::wordbuilder {

namespace {

// Lexicographer files of abstract nouns: attributes, cognition, feelings, motives, states.
const std::set<int> ABSTRACT_LEXICOGRAPHER_FILES = {7, 9, 12, 16, 26};

// Penn Treebank tags of each class, as the part-of-speech lexicon uses them.
const std::array<std::set<std::string>, WORD_CLASS_COUNT> LEXICON_TAGS = {{{"nn"},
                                                                           {"nns"},
                                                                           {"vbd"},
                                                                           {"vbg"},
                                                                           {"vbz"},
                                                                           {"vb", "vbp"},
                                                                           {"rb", "rbr", "rbs"},
                                                                           {"nn"},
                                                                           {"jj", "jjr", "jjs"}}};

// How much a word is used in one class, from WordNet's tag counts of the lemma it belongs to:
// the lemma's tags in this part of speech and in all of them.
struct ClassUse {
    int tags = 0;
    int lemmaTags = 0;
};

// Candidates of one class: word -> its use in that class.
using Candidates = std::map<std::string, ClassUse>;

// Adds the word, or gives it this use when it is its larger one; true when the use is taken.
bool addCandidate(Candidates& candidates, const std::string& word, ClassUse use) {
    const auto [place, added] = candidates.emplace(word, use);
    if (!added && use.tags > place->second.tags) {
        place->second = use;
        return true;
    }
    return added;
}

ClassUse lemmaUse(const WordSources& sources, PartOfSpeech part, const std::string& lemma) {
    return {sources.wordnet().tagCount(part, lemma), sources.tagCount(lemma)};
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
    for (const auto& entry : sources.wordnet().lemmas(part)) {
        if (isStorableLemma(entry.first)) {
            addCandidate(candidates, entry.first, lemmaUse(sources, part, entry.first));
        }
    }
    return candidates;
}

Candidates singularNouns(const WordSources& sources) {
    Candidates nouns;
    for (const auto& entry : sources.wordnet().lemmas(PartOfSpeech::Noun)) {
        const std::string& word = entry.first;
        if (isStorableLemma(word) && !sources.wordnet().isProperNoun(word) &&
            !isPluralOfAnotherNoun(sources, word)) {
            addCandidate(nouns, word, lemmaUse(sources, PartOfSpeech::Noun, word));
        }
    }
    return nouns;
}

// Nouns whose most frequent sense is a quality, state, feeling or idea.
Candidates abstractNouns(const WordSources& sources, const Candidates& nouns) {
    Candidates abstracts;
    for (const auto& [word, use] : nouns) {
        const Lemma* lemma = sources.wordnet().lemma(PartOfSpeech::Noun, word);
        const Synset& first = sources.wordnet().synset(PartOfSpeech::Noun, lemma->synsets.front());
        if (ABSTRACT_LEXICOGRAPHER_FILES.count(first.lexicographerFile) > 0) {
            addCandidate(abstracts, word, use);
        }
    }
    return abstracts;
}

// Words that the part-of-speech lexicon records mostly with a tag (nns: plural noun, vbd:
// simple past, vbg: -ing form).
Candidates lexiconWords(const WordSources& sources, const char* tag) {
    Candidates words;
    for (const auto& entry : sources.posLexicon().entries()) {
        const std::string& word = entry.first;
        if (word.size() >= 2 && sources.posLexicon().isLikeliestTag(word, tag)) {
            addCandidate(words, word, {});
        }
    }
    return words;
}

Candidates pluralNouns(const WordSources& sources, const Candidates& nouns) {
    Candidates plurals;
    for (const auto& [noun, use] : nouns) {
        for (const std::string& plural : pluralForms(sources, noun)) {
            if (plural != noun) {
                addCandidate(plurals, plural, use);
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
            addCandidate(candidates, word, {});
        }
    }
    return candidates;
}

void addVerbForms(ClassTables& tables, const WordSources& sources, const Candidates& verbs,
                  std::array<Candidates, 3>& forms) {
    for (const auto& [verb, use] : verbs) {
        auto& formsOfVerb = tables.formsOfVerb[verb];
        for (const VerbForm kind : {VerbForm::Past, VerbForm::Ing, VerbForm::ThirdPerson}) {
            const auto made = verbForms(sources, verb, kind);
            if (!made.empty()) {
                formsOfVerb[std::size_t(kind)] = made.front();
            }
            for (const std::string& form : made) {
                addCandidate(forms[std::size_t(kind)], form, use);
                const auto [place, added] =
                    tables.verbInflections.emplace(form, VerbInflection{verb, kind});
                if (!added &&
                    use.tags > sources.wordnet().tagCount(PartOfSpeech::Verb, place->second.base)) {
                    place->second = VerbInflection{verb, kind};
                }
            }
        }
    }
}

void extendIfShort(Candidates& candidates, const Candidates& more, int rows) {
    if (candidates.size() < std::size_t(rows)) {
        for (const auto& [word, use] : more) {
            addCandidate(candidates, word, use);
        }
    }
}

// False for a word that the lexicon knows, but not (or hardly ever) in this class (at as a
// noun, thing as an -ing form): such words rank after all others.
bool lexiconAllows(const WordSources& sources, const std::string& word, int classNumber) {
    if (!sources.posLexicon().contains(word)) {
        return true;
    }
    for (const std::string& tag : LEXICON_TAGS[std::size_t(classNumber)]) {
        if (sources.posLexicon().isUsualTag(word, tag)) {
            return true;
        }
    }
    return false;
}

// The lemmas of inflected forms: form -> lemma, and the class of the lemmas.
struct Lemmas {
    std::map<std::string, std::string> of;
    int classNumber = NOUNS;
};

// The table's words, most used in this class first: the word's frequency in the texts scaled
// by the share of its lemma's tagged senses that belong to the class (know is common, the
// noun know is not), then overall commonness. Inflected forms the texts hardly use rank by
// their lemmas' use, a lemma the lexicon hardly ever tags with its class (the noun with, the
// verb thou) last; a word without a lemma given is its own.
std::vector<std::string> mostUsed(const WordSources& sources, const Candidates& candidates,
                                  int classNumber, int rows, const Lemmas& lemmas = {}) {
    struct Ranked {
        const std::string* word;
        const std::string* lemma;
        bool allowed;
        double use;
        double lemmaUse;
    };
    const auto use = [&](const std::string& word, ClassUse classUse) {
        const double share = double(classUse.tags + 1) / double(classUse.lemmaTags + 1);
        return double(sources.frequency(word)) * share;
    };
    std::vector<Ranked> ranked;
    for (const auto& [word, classUse] : candidates) {
        const auto lemma = lemmas.of.find(word);
        const bool hasLemma = lemma != lemmas.of.end();
        const std::string& lemmaWord = hasLemma ? lemma->second : word;
        ranked.push_back({&word, &lemmaWord,
                          lexiconAllows(sources, word, classNumber) &&
                              (!hasLemma || lexiconAllows(sources, lemmaWord, lemmas.classNumber)),
                          use(word, classUse), use(lemmaWord, classUse)});
    }
    std::sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
        if (a.allowed != b.allowed) {
            return a.allowed;
        }
        if (a.use != b.use) {
            return a.use > b.use;
        }
        if (a.lemmaUse != b.lemmaUse) {
            return a.lemmaUse > b.lemmaUse;
        }
        if (*a.lemma != *b.lemma) {
            return sources.isMoreCommon(*a.lemma, *b.lemma);
        }
        return sources.isMoreCommon(*a.word, *b.word);
    });
    std::vector<std::string> words;
    for (std::size_t i = 0; i < ranked.size() && i < std::size_t(rows); ++i) {
        words.push_back(*ranked[i].word);
    }
    return words;
}

// The inflected forms of one class a lemma has at a level of attestation.
using FormsOfLemma = std::function<std::vector<std::string>(const std::string&, Attestation)>;

// Fills a table of inflected forms that the dictionaries leave short with forms of lemmas of the
// class lemmaClass that the wider sources attest: source by source in order of trust, and for
// each the lemmas of WordNet before those of Webster alone (often senses long out of use), while
// the table is short. A lemma gives the forms only the sources of the step attest when no
// source before them attests one; they follow the table's words, most used first. Returns the
// words added -> their lemmas.
std::map<std::string, std::string>
fillFromWiderSources(const WordSources& sources, ClassTables& tables, Candidates& classCandidates,
                     int classNumber, const std::vector<Candidates>& lemmaGroups, int lemmaClass,
                     const FormsOfLemma& formsOf) {
    std::vector<std::string>& table = tables.words[std::size_t(classNumber)];
    const std::size_t rows = std::size_t(WORD_CLASS_TABLES[std::size_t(classNumber)].rowCount);
    std::map<std::string, std::string> added;
    for (std::size_t level = 1; level < std::size(ATTESTATION_LEVELS); ++level) {
        for (const Candidates& group : lemmaGroups) {
            if (table.size() >= rows) {
                return added;
            }
            Candidates fresh;
            Lemmas lemmas{{}, lemmaClass};
            for (const auto& [lemma, use] : group) {
                if (!formsOf(lemma, ATTESTATION_LEVELS[level - 1]).empty()) {
                    continue;
                }
                for (const std::string& form : formsOf(lemma, ATTESTATION_LEVELS[level])) {
                    if (form != lemma && classCandidates.count(form) == 0 &&
                        addCandidate(fresh, form, use)) {
                        lemmas.of[form] = lemma;
                    }
                }
            }
            for (const std::string& word :
                 mostUsed(sources, fresh, classNumber, int(rows - table.size()), lemmas)) {
                table.push_back(word);
                classCandidates.emplace(word, fresh.at(word));
                added.emplace(word, lemmas.of.at(word));
            }
        }
    }
    return added;
}

} // namespace

ClassTables buildClassTables(const WordSources& sources) {
    ClassTables tables;
    std::array<Candidates, WORD_CLASS_COUNT> candidates;
    candidates[NOUNS] = singularNouns(sources);
    candidates[ABSTRACTS] = abstractNouns(sources, candidates[NOUNS]);
    const int pluralRows = WORD_CLASS_TABLES[PLURAL_NOUNS].rowCount;
    candidates[PLURAL_NOUNS] = pluralNouns(sources, candidates[NOUNS]);
    extendIfShort(candidates[PLURAL_NOUNS],
                  pluralNouns(sources, websterOnly(sources, &GcideEntry::noun, PartOfSpeech::Noun)),
                  pluralRows);
    extendIfShort(candidates[PLURAL_NOUNS], lexiconWords(sources, "nns"), pluralRows);
    extendIfShort(candidates[PLURAL_NOUNS],
                  websterOnly(sources, &GcideEntry::pluralNoun, PartOfSpeech::Noun), pluralRows);
    candidates[ADJECTIVES] = lemmaCandidates(sources, PartOfSpeech::Adjective);
    candidates[ADVERBS] = lemmaCandidates(sources, PartOfSpeech::Adverb);
    extendIfShort(candidates[ADVERBS],
                  websterOnly(sources, &GcideEntry::adverb, PartOfSpeech::Adverb),
                  WORD_CLASS_TABLES[ADVERBS].rowCount);

    candidates[VERBS] = lemmaCandidates(sources, PartOfSpeech::Verb);
    std::array<Candidates, 3> forms;
    addVerbForms(tables, sources, candidates[VERBS], forms);
    const int FORM_CLASS[] = {VERBS_PAST, VERBS_ING, VERBS_PRESENT};
    const char* const FORM_TAG[] = {"vbd", "vbg", "vbz"};
    bool formsShort = false;
    for (std::size_t kind = 0; kind < 3; ++kind) {
        formsShort = formsShort ||
                     forms[kind].size() <
                         std::size_t(WORD_CLASS_TABLES[std::size_t(FORM_CLASS[kind])].rowCount);
    }
    if (formsShort) {
        addVerbForms(tables, sources, websterOnly(sources, &GcideEntry::verb, PartOfSpeech::Verb),
                     forms);
    }
    for (std::size_t kind = 0; kind < 3; ++kind) {
        const std::size_t c = std::size_t(FORM_CLASS[kind]);
        candidates[c] = forms[kind];
        extendIfShort(candidates[c], lexiconWords(sources, FORM_TAG[kind]),
                      WORD_CLASS_TABLES[c].rowCount);
    }

    for (int c = 0; c < WORD_CLASS_COUNT; ++c) {
        tables.words[std::size_t(c)] = mostUsed(sources, candidates[std::size_t(c)], c,
                                                WORD_CLASS_TABLES[std::size_t(c)].rowCount);
    }

    // The tables of plurals, simple pasts and -ing forms that WordNet's and Webster's lemmas
    // with dictionary-attested forms leave short take forms the wider sources attest.
    fillFromWiderSources(
        sources, tables, candidates[PLURAL_NOUNS], PLURAL_NOUNS,
        {candidates[NOUNS], websterOnly(sources, &GcideEntry::noun, PartOfSpeech::Noun)}, NOUNS,
        [&](const std::string& noun, Attestation widest) {
            return pluralForms(sources, noun, widest);
        });
    const std::vector<Candidates> verbs = {
        candidates[VERBS], websterOnly(sources, &GcideEntry::verb, PartOfSpeech::Verb)};
    for (const VerbForm kind : {VerbForm::Past, VerbForm::Ing}) {
        const auto added = fillFromWiderSources(
            sources, tables, candidates[std::size_t(FORM_CLASS[int(kind)])], FORM_CLASS[int(kind)],
            verbs, VERBS, [&](const std::string& verb, Attestation widest) {
                return verbForms(sources, verb, kind, widest);
            });
        for (const auto& [form, verb] : added) {
            tables.formsOfVerb[verb][std::size_t(kind)] = form;
            tables.verbInflections.emplace(form, VerbInflection{verb, kind});
        }
    }

    for (int c = 0; c < WORD_CLASS_COUNT; ++c) {
        const WordClassTable& table = WORD_CLASS_TABLES[std::size_t(c)];
        const std::size_t made = tables.words[std::size_t(c)].size();
        if (made < std::size_t(table.rowCount)) {
            tables.shortfalls.push_back(std::string(table.name) + ": " + std::to_string(made) +
                                        " real words of " + std::to_string(table.rowCount));
        }
    }

    // CLASSNUM: the class in which the word is most used; an abstract noun counts as abstract
    // rather than as a plain noun, and other ties go to the lower class number.
    std::unordered_map<std::string, int> mostTags;
    for (int c = 0; c < WORD_CLASS_COUNT; ++c) {
        for (const auto& [word, use] : candidates[std::size_t(c)]) {
            const int tags = use.tags + (c == ABSTRACTS ? 1 : 0);
            const auto [place, added] = mostTags.emplace(word, tags);
            if (added || tags > place->second) {
                place->second = tags;
                tables.classNumbers[word] = c;
            }
        }
    }
    return tables;
}

} // namespace zv::wordbuilder
