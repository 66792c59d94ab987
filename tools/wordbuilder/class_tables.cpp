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
        // Verbs made of names (anglicize) still have forms in lower case.
        if (isStorableLemma(entry.first) &&
            (part == PartOfSpeech::Verb || !sources.wordnet().isProperLemma(part, entry.first))) {
            addCandidate(candidates, entry.first, lemmaUse(sources, part, entry.first));
        }
    }
    return candidates;
}

Candidates singularNouns(const WordSources& sources) {
    Candidates nouns;
    for (const auto& entry : sources.wordnet().lemmas(PartOfSpeech::Noun)) {
        const std::string& word = entry.first;
        if (isStorableLemma(word) && !sources.wordnet().isProperLemma(PartOfSpeech::Noun, word) &&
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
    int classNumber = Nouns;
};

// The table's words, most used in this class first: the word's frequency in the texts scaled
// by the share of its lemma's tagged senses that belong to the class (know is common, the
// noun know is not), then overall commonness. Inflected forms the texts hardly use rank by
// their lemmas' use, a lemma the lexicon hardly ever tags with its class (the noun with, the
// verb thou) last; a word without a lemma given is its own. A slur or vulgar word is never drawn
// for a Swap or a fill: the next candidate takes its row.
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
    for (std::size_t i = 0; i < ranked.size() && words.size() < std::size_t(rows); ++i) {
        if (!sources.offensiveWords().isVulgar(*ranked[i].word)) {
            words.push_back(*ranked[i].word);
        }
    }
    return words;
}

// Inflected forms of one class: form -> its use (its lemma's), and form -> its lemma.
struct Inflections {
    Candidates forms;
    Lemmas lemmas;
};

void addInflection(Inflections& inflections, const std::string& form, const std::string& lemma,
                   ClassUse use) {
    if (addCandidate(inflections.forms, form, use)) {
        inflections.lemmas.of[form] = lemma;
    }
}

// Appends the candidates the table lacks, most used first, while the table is short.
void appendMostUsed(const WordSources& sources, ClassTables& tables, int classNumber,
                    const Candidates& candidates, const Lemmas& lemmas = {}) {
    std::vector<std::string>& table = tables.words[std::size_t(classNumber)];
    const std::size_t rows = std::size_t(WORD_CLASS_TABLES[std::size_t(classNumber)].rowCount);
    if (table.size() >= rows) {
        return;
    }
    Candidates fresh;
    const std::set<std::string> taken(table.begin(), table.end());
    for (const auto& [word, use] : candidates) {
        if (taken.count(word) == 0) {
            fresh.emplace(word, use);
        }
    }
    for (const std::string& word :
         mostUsed(sources, fresh, classNumber, int(rows - table.size()), lemmas)) {
        table.push_back(word);
    }
}

// The forms WordNet gives its own lemmas, one group per kind of attesting source, the most
// trusted first.
using AttestedInflections = std::array<Inflections, std::size(ATTESTATION_LEVELS)>;

AttestedInflections
wordnetInflections(const Candidates& lemmas, int lemmaClass,
                   const std::function<std::vector<AttestedForm>(const std::string&)>& formsOf) {
    AttestedInflections groups;
    for (auto& group : groups) {
        group.lemmas.classNumber = lemmaClass;
    }
    for (const auto& [lemma, use] : lemmas) {
        for (const AttestedForm& form : formsOf(lemma)) {
            addInflection(groups[std::size_t(form.attestation)], form.form, lemma, use);
        }
    }
    return groups;
}

// The parts of speech in which WordNet knows the word: as a lemma, or as an inflection of one.
std::set<PartOfSpeech> wordnetParts(const WordSources& sources, const std::string& word) {
    static const std::vector<EndingRule> endingsOfPart[] = {
        PLURAL_ENDINGS,
        [] {
            std::vector<EndingRule> verb;
            for (const VerbForm form : {VerbForm::Past, VerbForm::Ing, VerbForm::ThirdPerson}) {
                verb.insert(verb.end(), endingsOf(form).begin(), endingsOf(form).end());
            }
            return verb;
        }(),
        {},
        {}};
    std::set<PartOfSpeech> parts;
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        if (sources.wordnet().lemma(part, word) != nullptr ||
            !sources.wordnet().lemmasOfForm(part, word, endingsOfPart[int(part)]).empty()) {
            parts.insert(part);
        }
    }
    return parts;
}

// Other sources fill only what WordNet cannot, and never with a word WordNet knows otherwise
// than as a form of the class (the plural nouns ribbons and suspicions are no verb forms, the
// verb sling no -ing form, the adjective ready no adverb).
Candidates unknownToWordnetOtherwise(const WordSources& sources, const Candidates& candidates,
                                     PartOfSpeech part, const std::vector<EndingRule>& endings) {
    Candidates kept;
    for (const auto& [word, use] : candidates) {
        if (!sources.wordnet().lemmasOfForm(part, word, endings).empty() ||
            wordnetParts(sources, word).empty()) {
            kept.emplace(word, use);
        }
    }
    return kept;
}

// The forms of a lemma of Webster's alone at one kind of source.
using FormsOfLemma = std::function<std::vector<std::string>(const std::string&, Attestation)>;

// The forms of Webster's own lemmas (often senses long out of use), by the kind of source
// that attests them: a lemma gives the forms of one kind only when no more trusted kind
// attests one.
AttestedInflections websterInflections(const Candidates& lemmas, int lemmaClass,
                                       const FormsOfLemma& formsOf) {
    AttestedInflections groups;
    for (std::size_t level = 0; level < std::size(ATTESTATION_LEVELS); ++level) {
        groups[level].lemmas.classNumber = lemmaClass;
        for (const auto& [lemma, use] : lemmas) {
            if (level > 0 && !formsOf(lemma, ATTESTATION_LEVELS[level - 1]).empty()) {
                continue;
            }
            for (const std::string& form : formsOf(lemma, ATTESTATION_LEVELS[level])) {
                if (form != lemma) {
                    addInflection(groups[level], form, lemma, use);
                }
            }
        }
    }
    return groups;
}

// Fills an inflected table: WordNet's forms, source by source in order of trust, then the
// forms of Webster's lemmas the same way, then the lexicon's words of the tag. All end up
// among the class's candidates.
void fillInflectedTable(const WordSources& sources, ClassTables& tables, Candidates& candidates,
                        int classNumber, PartOfSpeech part, const std::vector<EndingRule>& endings,
                        const AttestedInflections& wordnet, const AttestedInflections& webster,
                        const Candidates& lexicon) {
    std::vector<std::size_t>& steps = tables.sourceSteps[classNumber];
    const std::vector<std::string>& table = tables.words[std::size_t(classNumber)];
    for (const Inflections& group : wordnet) {
        appendMostUsed(sources, tables, classNumber, group.forms, group.lemmas);
        candidates.insert(group.forms.begin(), group.forms.end());
        steps.push_back(table.size());
    }
    for (const Inflections& group : webster) {
        appendMostUsed(sources, tables, classNumber,
                       unknownToWordnetOtherwise(sources, group.forms, part, endings),
                       group.lemmas);
    }
    appendMostUsed(sources, tables, classNumber,
                   unknownToWordnetOtherwise(sources, lexicon, part, endings));
    steps.push_back(table.size());
    const auto useOf = [&](const std::string& word) {
        for (const Inflections& group : webster) {
            const auto found = group.forms.find(word);
            if (found != group.forms.end()) {
                return found->second;
            }
        }
        return ClassUse{};
    };
    for (const std::string& word : tables.words[std::size_t(classNumber)]) {
        candidates.emplace(word, useOf(word));
    }
}

// Remembers each verb's form (the most trusted, most used) and the verb of each form (the most
// used verb when several share it), for inflecting synonyms. Webster's verbs count only for the
// forms the table took.
void recordVerbForms(const WordSources& sources, ClassTables& tables, VerbForm kind,
                     const AttestedInflections& wordnet, const AttestedInflections& webster) {
    const std::vector<std::string>& table =
        tables.words[std::size_t(VerbsPast) + std::size_t(kind)];
    const std::set<std::string> inTable(table.begin(), table.end());
    const auto record = [&](const Inflections& group, bool onlyTableForms) {
        std::map<std::string, std::string> mostUsedForm; // verb -> form
        for (const auto& [form, verb] : group.lemmas.of) {
            if (onlyTableForms && inTable.count(form) == 0) {
                continue;
            }
            const auto [best, first] = mostUsedForm.emplace(verb, form);
            if (!first && sources.frequency(form) > sources.frequency(best->second)) {
                best->second = form;
            }
            const auto [place, added] =
                tables.verbInflections.emplace(form, VerbInflection{verb, kind});
            if (!added && sources.wordnet().tagCount(PartOfSpeech::Verb, verb) >
                              sources.wordnet().tagCount(PartOfSpeech::Verb, place->second.base)) {
                place->second = VerbInflection{verb, kind};
            }
        }
        for (const auto& [verb, form] : mostUsedForm) {
            std::string& formOfVerb = tables.formsOfVerb[verb][std::size_t(kind)];
            if (formOfVerb.empty()) {
                formOfVerb = form;
            }
        }
    };
    for (const Inflections& group : wordnet) {
        record(group, false);
    }
    for (const Inflections& group : webster) {
        record(group, true);
    }
}

// Remembers the noun of each plural of the table and each noun's plural (the most trusted
// source's, the most used), for giving plurals synonyms.
void recordPlurals(const WordSources& sources, ClassTables& tables,
                   const AttestedInflections& wordnet) {
    const std::vector<std::string>& table = tables.words[PluralNouns];
    const std::set<std::string> inTable(table.begin(), table.end());
    for (const Inflections& group : wordnet) {
        std::map<std::string, std::string> mostUsedPlural; // noun -> plural
        for (const auto& [plural, noun] : group.lemmas.of) {
            if (inTable.count(plural) == 0) {
                continue;
            }
            tables.singularOfPlural.emplace(plural, noun);
            const auto [best, first] = mostUsedPlural.emplace(noun, plural);
            if (!first && sources.frequency(plural) > sources.frequency(best->second)) {
                best->second = plural;
            }
        }
        tables.pluralOfNoun.insert(mostUsedPlural.begin(), mostUsedPlural.end());
    }
}

} // namespace

ClassTables buildClassTables(const WordSources& sources) {
    ClassTables tables;
    std::array<Candidates, WORD_CLASS_COUNT> candidates;
    candidates[Nouns] = singularNouns(sources);
    candidates[Abstracts] = abstractNouns(sources, candidates[Nouns]);
    candidates[Adjectives] = lemmaCandidates(sources, PartOfSpeech::Adjective);
    candidates[Adverbs] = lemmaCandidates(sources, PartOfSpeech::Adverb);
    candidates[Verbs] = lemmaCandidates(sources, PartOfSpeech::Verb);
    for (const int c : {Nouns, Abstracts, Adjectives, Adverbs, Verbs}) {
        appendMostUsed(sources, tables, c, candidates[std::size_t(c)]);
    }
    // WordNet lists fewer adverbs than the table holds: Webster's follow.
    const Candidates websterAdverbs = unknownToWordnetOtherwise(
        sources, websterOnly(sources, &GcideEntry::adverb, PartOfSpeech::Adverb),
        PartOfSpeech::Adverb, {});
    appendMostUsed(sources, tables, Adverbs, websterAdverbs);
    candidates[Adverbs].insert(websterAdverbs.begin(), websterAdverbs.end());

    const Candidates websterNouns = websterOnly(sources, &GcideEntry::noun, PartOfSpeech::Noun);
    Candidates lexiconPlurals = lexiconWords(sources, "nns");
    const Candidates websterPlurals =
        websterOnly(sources, &GcideEntry::pluralNoun, PartOfSpeech::Noun);
    lexiconPlurals.insert(websterPlurals.begin(), websterPlurals.end());
    const AttestedInflections wordnetPluralForms =
        wordnetInflections(candidates[Nouns], Nouns,
                           [&](const std::string& noun) { return wordnetPlurals(sources, noun); });
    fillInflectedTable(sources, tables, candidates[PluralNouns], PluralNouns, PartOfSpeech::Noun,
                       PLURAL_ENDINGS, wordnetPluralForms,
                       websterInflections(websterNouns, Nouns,
                                          [&](const std::string& noun, Attestation widest) {
                                              return pluralForms(sources, noun, widest);
                                          }),
                       lexiconPlurals);
    recordPlurals(sources, tables, wordnetPluralForms);

    const Candidates websterVerbs = websterOnly(sources, &GcideEntry::verb, PartOfSpeech::Verb);
    const int formClass[] = {VerbsPast, VerbsIng, VerbsPresent};
    const char* const formTag[] = {"vbd", "vbg", "vbz"};
    for (const VerbForm kind : {VerbForm::Past, VerbForm::Ing, VerbForm::ThirdPerson}) {
        const int classNumber = formClass[int(kind)];
        const AttestedInflections wordnet =
            wordnetInflections(candidates[Verbs], Verbs, [&](const std::string& verb) {
                return wordnetVerbForms(sources, verb, kind);
            });
        const AttestedInflections webster = websterInflections(
            websterVerbs, Verbs, [&](const std::string& verb, Attestation widest) {
                return verbForms(sources, verb, kind, widest);
            });
        fillInflectedTable(sources, tables, candidates[std::size_t(classNumber)], classNumber,
                           PartOfSpeech::Verb, endingsOf(kind), wordnet, webster,
                           lexiconWords(sources, formTag[int(kind)]));
        recordVerbForms(sources, tables, kind, wordnet, webster);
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
            const int tags = use.tags + (c == Abstracts ? 1 : 0);
            const auto [place, added] = mostTags.emplace(word, tags);
            if (added || tags > place->second) {
                place->second = tags;
                tables.classNumbers[word] = c;
            }
        }
    }
    return tables;
}

std::string sourceRangesTable(const ClassTables& tables) {
    std::string markdown = "| table | rows | WordNet: dictionaries | WordNet: authors' texts | "
                           "WordNet: spelling lists | Webster's lemmas, lexicon |\n"
                           "| --- | --- | --- | --- | --- | --- |\n";
    for (const auto& [classNumber, steps] : tables.sourceSteps) {
        const std::vector<std::string>& table = tables.words[std::size_t(classNumber)];
        markdown += std::string("| `") + WORD_CLASS_TABLES[std::size_t(classNumber)].name + "` | " +
                    std::to_string(table.size()) + " |";
        std::size_t first = 0;
        for (const std::size_t end : steps) {
            if (end == first) {
                markdown += " — |";
                continue;
            }
            markdown += " " + std::to_string(first + 1) + "–" + std::to_string(end);
            markdown += first == 0 ? " |" : " (" + table[first] + ") |";
            first = end;
        }
        markdown += "\n";
    }
    return markdown;
}

} // namespace zv::wordbuilder
