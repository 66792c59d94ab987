#include "tools/wordbuilder/synonyms.h"

#include "tools/wordbuilder/function_words.h"
#include "tools/wordbuilder/offensive_words.h"
#include "tools/wordbuilder/text_words.h"
#include "tools/wordbuilder/word_bases.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace zv::wordbuilder {

namespace {

// A sense tagged less often than this share of the lemma's tagged uses is a rare one.
constexpr double LEAST_SENSE_SHARE = 0.05;
// Members giving fewer substitutes than this are followed by related words.
constexpr std::size_t FEW_MEMBERS = 2;
// A substitute is used in the authors' texts at least this often, and at least this share of its
// uses is in the sense (heart the pump is no use of pump).
constexpr int LEAST_MEMBER_FREQUENCY = 0;
constexpr double LEAST_MEMBER_SHARE = 0.01;
// Related words are more distant than members: only common ones, mostly used in the related
// sense, as many as this per sense.
constexpr int LEAST_RELATED_FREQUENCY = 10;
constexpr double LEAST_RELATED_SHARE = 0.1;
constexpr std::size_t MOST_RELATED = 6;

// The part of speech of each CLASSNUM.
constexpr PartOfSpeech PART_OF_CLASS[WORD_CLASS_COUNT] = {
    PartOfSpeech::Noun,   PartOfSpeech::Noun, PartOfSpeech::Verb,
    PartOfSpeech::Verb,   PartOfSpeech::Verb, PartOfSpeech::Verb,
    PartOfSpeech::Adverb, PartOfSpeech::Noun, PartOfSpeech::Adjective};

bool writesInLowerCase(const Synset& sense, const std::string& word) {
    return std::find(sense.words.begin(), sense.words.end(), word) != sense.words.end();
}

// A number's synset holds its figures (eleven, 11, xi).
bool isNumeral(const Synset& sense) {
    return std::any_of(sense.words.begin(), sense.words.end(), [](const std::string& member) {
        return std::all_of(member.begin(), member.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    });
}

// Senses whose words no writer puts in place of another: slang, colloquialisms, brand names.
const std::vector<std::string> INFORMAL_DOMAINS = {"slang", "colloquialism", "trade_name",
                                                   "trademark"};

// A sense that gives substitutes: no numeral, no slang, nothing offensive, no banned word among
// its members (the sense of screw that fuck shares).
bool givesSubstitutes(const WordSources& sources, const Synset& sense) {
    return !isNumeral(sense) && !sources.wordnet().isFiledUnder(sense, INFORMAL_DOMAINS) &&
           !OffensiveWords::isOffensiveSense(sources.wordnet(), sense) &&
           std::none_of(sense.words.begin(), sense.words.end(), [&](const std::string& member) {
               return sources.offensiveWords().holdsBannedWord(lowerCase(member));
           });
}

// Forms share their beginning, irregular ones aside (elder: old), which the exception lists name.
bool isFormOf(const WordNet& wordnet, const std::string& a, const std::string& b) {
    const auto isListedForm = [&](const std::string& form, const std::string& base) {
        for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
            const auto listed = wordnet.exceptions(part).equal_range(form);
            for (auto it = listed.first; it != listed.second; ++it) {
                if (it->second == base) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto isRegularForm = [](const std::string& form, const std::string& base) {
        const auto bases = possibleBases(form, INFLECTION_AND_COMPARISON_ENDINGS);
        return std::find(bases.begin(), bases.end(), base) != bases.end();
    };
    if (isListedForm(a, b) || isListedForm(b, a)) {
        return true;
    }
    return a.compare(0, 2, b, 0, 2) == 0 && (isRegularForm(a, b) || isRegularForm(b, a));
}

// Abbreviations have no vowel (ft, lb); single letters are symbols.
bool looksLikeAWord(const std::string& word) {
    return word.size() > 1 && word.find_first_of("aeiouy") != std::string::npos;
}

// A comparative or superlative of a more common adjective (smaller, larger, older) says more
// than the word it would replace.
bool isComparison(const WordSources& sources, const std::string& word) {
    if (!endsWith(word, "er") && !endsWith(word, "est")) {
        return false;
    }
    const auto bases = possibleBases(word, INFLECTION_AND_COMPARISON_ENDINGS);
    return std::any_of(bases.begin() + 1, bases.end(), [&](const std::string& base) {
        return sources.wordnet().lemma(PartOfSpeech::Adjective, base) != nullptr &&
               sources.frequency(base) > sources.frequency(word);
    });
}

// Whether WordNet's concordance tagged the word in this part of speech for a good share of
// its uses (a third); an untagged word passes.
bool isMainlyOf(const WordSources& sources, PartOfSpeech part, const std::string& word) {
    return 3 * sources.wordnet().tagCount(part, word) >= sources.tagCount(word);
}

// The share of a word's uses that one of its senses holds, over all parts of speech (march
// means walking more often than mouse does), each sense counted once more than tagged.
double shareOfSense(const WordSources& sources, PartOfSpeech part, const std::string& word,
                    std::uint32_t offset) {
    int senses = 0;
    for (const PartOfSpeech any : ALL_PARTS_OF_SPEECH) {
        const Lemma* lemma = sources.wordnet().lemma(any, word);
        senses += lemma == nullptr ? 0 : int(lemma->synsets.size());
    }
    return double(sources.wordnet().senseTagCount(part, word, offset) + 1) /
           double(sources.tagCount(word) + senses);
}

std::string joined(const std::vector<std::string>& synonyms) {
    std::string field;
    for (const std::string& synonym : synonyms) {
        field += field.empty() ? "" : "|";
        field += synonym;
    }
    return field;
}

// How close to the word a group of candidates stands: the least use in the texts and the least
// share of it in the sense a candidate needs, and how many of the group are taken. A sense's
// members are ranked by the times the concordance tagged each in the sense (night the time
// of darkness is dark before nighttime), then by the use in the texts that falls to the sense.
// Related words come from many senses: they are ranked by that use alone (a much tagged sense
// of a related word is no sign of a close one) and must be used mainly in the part of speech
// (hare runs less than it is).
struct Closeness {
    int leastFrequency;
    double leastShare;
    bool related;
    std::size_t most;
};
constexpr Closeness MEMBER = {LEAST_MEMBER_FREQUENCY, LEAST_MEMBER_SHARE, false, MAX_SYNONYMS};
constexpr Closeness RELATED = {LEAST_RELATED_FREQUENCY, LEAST_RELATED_SHARE, true, MOST_RELATED};

// WordNet names some kinds only by phrases (domestic cat, house cat): their own kinds (kitty,
// tabby) stand in their place.
bool isNamedByPhrasesOnly(const Synset& sense) {
    return std::all_of(sense.words.begin(), sense.words.end(), [](const std::string& member) {
        return member.find_first_of("_-") != std::string::npos;
    });
}

// The senses of a lemma that give substitutes, in WordNet's order (the most frequent first),
// each with the times the concordance tagged the lemma in it.
std::vector<std::pair<int, std::uint32_t>>
substituteSenses(const WordSources& sources, PartOfSpeech part, const std::string& word) {
    const WordNet& wordnet = sources.wordnet();
    const Lemma* lemma = wordnet.lemma(part, word);
    std::vector<std::pair<int, std::uint32_t>> senses;
    if (lemma == nullptr) {
        return senses;
    }
    for (const std::uint32_t offset : lemma->synsets) {
        const Synset& sense = wordnet.synset(part, offset);
        if (writesInLowerCase(sense, word) && givesSubstitutes(sources, sense)) {
            senses.emplace_back(wordnet.senseTagCount(part, word, offset), offset);
        }
    }
    return senses;
}

// The senses of a lemma that give substitutes but are no common senses, in WordNet's order.
std::vector<std::uint32_t> rarerSenses(const WordSources& sources, PartOfSpeech part,
                                       const std::string& word) {
    const auto common = commonSenses(sources, part, word);
    std::vector<std::uint32_t> rarer;
    for (const auto& [tags, offset] : substituteSenses(sources, part, word)) {
        if (std::find(common.begin(), common.end(), offset) == common.end()) {
            rarer.push_back(offset);
        }
    }
    return rarer;
}

class SynonymFinder {
  public:
    SynonymFinder(const WordSources& sources, const std::unordered_set<std::string>& listed,
                  const std::string& word)
        : sources_(sources), listed_(listed), word_(word) {}

    // The substitutes from the word's common senses in the parts of speech: their members,
    // sense by sense, then, when those are few, their related words the same way. The most
    // common sense of a verb or adjective comes first whole: when its members are few its
    // related words follow them at once (run the moving on foot is trot before scat). A noun's
    // related words are more general or narrower things (door: revolving door), no substitute
    // for another sense's members. A word whose common senses give nothing (white the colour)
    // takes the members of its rarer senses.
    std::vector<std::string> find(const std::vector<PartOfSpeech>& parts) {
        std::vector<std::pair<PartOfSpeech, std::uint32_t>> senses;
        for (const PartOfSpeech part : parts) {
            for (const std::uint32_t offset : commonSenses(sources_, part, word_)) {
                senses.emplace_back(part, offset);
            }
        }
        std::size_t members = 0;
        bool firstRelated = false;
        for (std::size_t i = 0; i < senses.size(); ++i) {
            const auto& [part, offset] = senses[i];
            const std::size_t added = addRanked(part, {offset}, MEMBER);
            members += added;
            if (i == 0 && part != PartOfSpeech::Noun && added < FEW_MEMBERS) {
                addRelated(part, sources_.wordnet().synset(part, offset));
                firstRelated = true;
            }
        }
        if (members < FEW_MEMBERS) {
            for (std::size_t i = firstRelated ? 1 : 0; i < senses.size(); ++i) {
                addRelated(senses[i].first,
                           sources_.wordnet().synset(senses[i].first, senses[i].second));
            }
        }
        if (synonyms_.empty()) {
            for (const PartOfSpeech part : parts) {
                for (const std::uint32_t offset : rarerSenses(sources_, part, word_)) {
                    addRanked(part, {offset}, MEMBER);
                }
            }
        }
        return synonyms_;
    }

  private:
    // A writer's thesaurus: similar adjectives; for verbs the ways of doing it, then the more
    // general verb; for nouns the more general noun, then the kinds of it.
    void addRelated(PartOfSpeech part, const Synset& sense) {
        switch (part) {
        case PartOfSpeech::Adjective:
            addRanked(part, sense.related(Relation::Kind::Similar), RELATED);
            break;
        case PartOfSpeech::Verb:
            addInTurn(part, sense, {Relation::Kind::Hyponym, Relation::Kind::Hypernym});
            break;
        case PartOfSpeech::Noun:
            addInTurn(part, sense, {Relation::Kind::Hypernym, Relation::Kind::Hyponym});
            break;
        case PartOfSpeech::Adverb:
            break;
        }
    }

    // Adds the related words of each kind in turn, as many as a sense may add in all.
    void addInTurn(PartOfSpeech part, const Synset& sense, std::vector<Relation::Kind> kinds) {
        Closeness closeness = RELATED;
        for (const Relation::Kind kind : kinds) {
            closeness.most -= addRanked(part, relatedNamedByWords(part, sense, kind), closeness);
        }
    }

    // The senses related to the sense in the way, a kind named by phrases only giving its own
    // kinds instead.
    std::vector<std::uint32_t> relatedNamedByWords(PartOfSpeech part, const Synset& sense,
                                                   Relation::Kind kind) const {
        std::vector<std::uint32_t> related;
        for (const std::uint32_t offset : sense.related(kind)) {
            const Synset& target = sources_.wordnet().synset(part, offset);
            if (kind == Relation::Kind::Hyponym && isNamedByPhrasesOnly(target)) {
                const auto kinds = target.related(Relation::Kind::Hyponym);
                related.insert(related.end(), kinds.begin(), kinds.end());
            } else {
                related.push_back(offset);
            }
        }
        return related;
    }

    // Adds the acceptable members of the senses; returns how many were added.
    std::size_t addRanked(PartOfSpeech part, const std::vector<std::uint32_t>& senses,
                          const Closeness& closeness) {
        std::vector<std::tuple<int, double, std::string>> ranked;
        for (const std::uint32_t offset : senses) {
            const Synset& sense = sources_.wordnet().synset(part, offset);
            if (!givesSubstitutes(sources_, sense)) {
                continue;
            }
            for (const std::string& member : sense.words) {
                if (sources_.frequency(member) < closeness.leastFrequency ||
                    !isAcceptable(member)) {
                    continue;
                }
                const double share = shareOfSense(sources_, part, member, offset);
                if (share >= closeness.leastShare &&
                    (!closeness.related || isMainlyOf(sources_, part, member))) {
                    ranked.emplace_back(
                        closeness.related ? 0
                                          : sources_.wordnet().senseTagCount(part, member, offset),
                        share * double(sources_.frequency(member)), member);
                }
            }
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) >
                   std::tie(std::get<0>(b), std::get<1>(b));
        });
        std::size_t added = 0;
        for (const auto& candidate : ranked) {
            if (added == closeness.most || synonyms_.size() == MAX_SYNONYMS) {
                break;
            }
            const std::string& member = std::get<2>(candidate);
            if (std::find(synonyms_.begin(), synonyms_.end(), member) == synonyms_.end()) {
                synonyms_.push_back(member);
                ++added;
            }
        }
        return added;
    }

    // A word of the list written in lower case (no symbol such as He), neither the word nor a
    // form of it, no comparison, abbreviation, function word or offensive word.
    bool isAcceptable(const std::string& candidate) const {
        return listed_.count(candidate) > 0 && candidate != word_ && looksLikeAWord(candidate) &&
               !isFormOf(sources_.wordnet(), word_, candidate) &&
               !isComparison(sources_, candidate) &&
               !isFunctionWord(sources_.posLexicon(), candidate) &&
               !sources_.offensiveWords().isVulgar(candidate) &&
               !sources_.offensiveWords().holdsBannedWord(candidate);
    }

    const WordSources& sources_;
    const std::unordered_set<std::string>& listed_;
    const std::string& word_;
    std::vector<std::string> synonyms_;
};

// The synonyms of a lemma put in one of its forms: each synonym's form of the same kind, where
// the synonym has one in the list.
std::string inflected(const std::vector<std::string>& synonyms,
                      const std::function<std::string(const std::string&)>& formOf,
                      const std::unordered_set<std::string>& listed, const std::string& word) {
    std::vector<std::string> forms;
    for (const std::string& synonym : synonyms) {
        const std::string form = formOf(synonym);
        if (listed.count(form) > 0 && form != word &&
            std::find(forms.begin(), forms.end(), form) == forms.end()) {
            forms.push_back(form);
        }
    }
    return joined(forms);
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

} // namespace

std::vector<std::uint32_t> commonSenses(const WordSources& sources, PartOfSpeech part,
                                        const std::string& word) {
    auto senses = substituteSenses(sources, part, word);
    int tagged = 0;
    for (const auto& sense : senses) {
        tagged += sense.first;
    }
    std::stable_sort(senses.begin(), senses.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::uint32_t> common;
    for (const auto& [tags, offset] : senses) {
        if (common.empty() || (tags > 0 && double(tags) >= LEAST_SENSE_SHARE * double(tagged))) {
            common.push_back(offset);
        }
    }
    return common;
}

std::string synonymsField(const WordSources& sources, const ClassTables& tables,
                          const std::unordered_set<std::string>& listed, const std::string& word) {
    if (isFunctionWord(sources.posLexicon(), word)) {
        return {};
    }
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
        const VerbInflection& of = inflection->second;
        return inflected(
            SynonymFinder(sources, listed, of.base).find({PartOfSpeech::Verb}),
            [&](const std::string& verb) {
                const auto forms = tables.formsOfVerb.find(verb);
                return forms == tables.formsOfVerb.end() ? std::string()
                                                         : forms->second[std::size_t(of.form)];
            },
            listed, word);
    }
    const auto singular = tables.singularOfPlural.find(word);
    if (classNumber != tables.classNumbers.end() && classNumber->second == PluralNouns &&
        singular != tables.singularOfPlural.end()) {
        return inflected(
            SynonymFinder(sources, listed, singular->second).find({PartOfSpeech::Noun}),
            [&](const std::string& noun) {
                const auto plural = tables.pluralOfNoun.find(noun);
                return plural == tables.pluralOfNoun.end() ? std::string() : plural->second;
            },
            listed, word);
    }
    return joined(
        SynonymFinder(sources, listed, word).find(synonymParts(sources, word, classPart)));
}

} // namespace zv::wordbuilder
