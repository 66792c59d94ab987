/*
 * Parses WordNet's database files into one table per part of speech, indexed by the PartOfSpeech
 * value, and answers lookups on them. The constructor reads each part's index, data and exception
 * files, then the tag-count file last, because tag counts are added only to lemmas the index files
 * have already created. Data lines also collect every gloss word and flag offensive definitions.
 * senseTagCount rebuilds a sense key from a synset's fields to find its count. lemmasOfForm joins
 * the exception lists with the ending rules.
 */
#include "tools/wordbuilder/wordnet_reader.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <stdexcept>

namespace zv::wordbuilder {

namespace {

// In PartOfSpeech order, so index(part) picks the file suffix.
const char* const FILE_SUFFIX[] = {"noun", "verb", "adj", "adv"};

std::uint32_t parseOffset(std::string_view text) {
    // Offsets are decimal; std::stoul throws on a field that is not a number.
    return std::uint32_t(std::stoul(std::string(text)));
}

// Adjective words may carry a syntactic marker such as "(a)" or "(ip)".
std::string withoutAdjectiveMarker(std::string_view word) {
    // "galore(ip)" becomes "galore"; a word with no "(" is returned whole.
    const std::size_t open = word.find('(');
    return std::string(open == std::string_view::npos ? word : word.substr(0, open));
}

// The sense key's number of a synset type: n, v, a, r, s (satellite).
int synsetTypeNumber(PartOfSpeech part, bool satellite) {
    // Noun 1, Verb 2, Adjective 3, Adverb 4; a satellite is 5 whatever the part.
    return satellite ? 5 : int(part) + 1;
}

// How definitions mark an offensive term ("obscene terms for feces", "(ethnic slur) extremely
// offensive name for ...", "a disparaging term for ...").
const char* const OFFENSIVE_DEFINITIONS[] = {"obscene term",      "obscene word",
                                             "vulgar term",       "vulgar slang",
                                             "vulgar expression", "offensive term",
                                             "offensive name",    "offensive word",
                                             "ethnic slur",       "disparaging term",
                                             "derogatory term",   "coarse term",
                                             "insulting term",    "offensive and disparaging"};

// A gloss is the definition, then example sentences in quotes, separated by "; ".
bool callsItOffensive(std::string_view gloss) {
    // Only the definition before the first quoted example is searched, lower-cased, so "Offensive
    // term" matches but an example sentence cannot set the flag.
    const std::string definition = lowerCase(gloss.substr(0, gloss.find("; \"")));
    return std::any_of(
        std::begin(OFFENSIVE_DEFINITIONS), std::end(OFFENSIVE_DEFINITIONS),
        [&](const char* mark) { return definition.find(mark) != std::string::npos; });
}

std::string twoDigits(int number) {
    // Keeps the last two digits, zero-padded: 7 gives "07", 23 gives "23", 123 gives "23".
    return std::string(1, char('0' + number / 10 % 10)) + char('0' + number % 10);
}

} // namespace

// lemmasOfForm tries every rule and keeps only real lemmas: "ladies" yields "ladie" by "s" (no
// lemma) and "lady" by "ies".
const std::vector<EndingRule> PLURAL_ENDINGS = {{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                                {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                                {"men", "man"}, {"ies", "y"}};
// Both rules are tried: "baked" gives "bake" and "bak", and only the lemma survives.
const std::vector<EndingRule> PAST_ENDINGS = {{"ed", "e"}, {"ed", ""}};
const std::vector<EndingRule> ING_ENDINGS = {{"ing", "e"}, {"ing", ""}};
const std::vector<EndingRule> THIRD_PERSON_ENDINGS = {
    {"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}};

// readTagCounts runs last because it only adds to lemmas that readIndex created.
WordNet::WordNet(const std::string& folder) {
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        const std::string suffix = FILE_SUFFIX[index(part)];
        readIndex(folder + "/index." + suffix, part);
        readData(folder + "/data." + suffix, part);
        readExceptions(folder + "/" + suffix + ".exc", part);
    }
    readTagCounts(folder + "/cntlist.rev");
}

// index.<pos>: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offsets...
void WordNet::readIndex(const std::string& path, PartOfSpeech part) {
    forEachLine(readFile(path), [&](std::string_view line) {
        // Licence lines begin with a space.
        if (line.empty() || line[0] == ' ') {
            return; // licence header
        }
        const auto fields = splitOnWhitespace(line);
        // The offsets are the last synsetCount fields, so the pointer symbols in between need no
        // parsing: "dog n 7 ..." takes the final 7 fields.
        const int synsetCount = std::stoi(std::string(fields.at(2)));
        // operator[] creates the lemma when first seen.
        Lemma& lemma = lemmas_[index(part)][std::string(fields[0])];
        for (std::size_t i = fields.size() - std::size_t(synsetCount); i < fields.size(); ++i) {
            lemma.synsets.push_back(parseOffset(fields[i]));
        }
    });
}

// data.<pos>: offset lex_filenum ss_type w_cnt(hex) [word lex_id(hex)]... p_cnt
// [pointer_symbol offset pos source/target]... | gloss.
void WordNet::readData(const std::string& path, PartOfSpeech part) {
    forEachLine(readFile(path), [&](std::string_view line) {
        if (line.empty() || line[0] == ' ') {
            return;
        }
        // Everything before "|" is fields; with no "|", substr(0, npos) takes the whole line.
        const std::size_t gloss = line.find('|');
        Synset synset;
        if (gloss != std::string_view::npos) {
            forEachWholeWord(line.substr(gloss + 1),
                             [&](const std::string& word) { glossWords_.insert(word); });
            // glossWords_ takes every whole word of the definition and the examples, which
            // glossesMention then answers from.
            synset.definedAsOffensive = callsItOffensive(line.substr(gloss + 1));
        }
        const auto fields = splitOnWhitespace(line.substr(0, gloss));
        synset.lexicographerFile = std::stoi(std::string(fields.at(1)));
        const bool satellite = fields.at(2) == "s";
        // w_cnt is hex ("0a" is 10); word w sits at field 4+2w and its hex lexical id at 5+2w.
        const std::size_t wordCount = std::stoul(std::string(fields.at(3)), nullptr, 16);
        for (std::size_t w = 0; w < wordCount; ++w) {
            synset.words.push_back(withoutAdjectiveMarker(fields.at(4 + 2 * w)));
            synset.lexicalIds.push_back(std::stoi(std::string(fields.at(5 + 2 * w)), nullptr, 16));
        }
        // The pointer count follows the last word; each pointer takes four fields, symbol first,
        // then the target offset.
        const std::size_t pointers = 4 + 2 * wordCount;
        const std::size_t pointerCount = std::stoul(std::string(fields.at(pointers)));
        for (std::size_t p = 0; p < pointerCount; ++p) {
            const std::string_view symbol = fields.at(pointers + 1 + 4 * p);
            const std::uint32_t target = parseOffset(fields.at(pointers + 2 + 4 * p));
            // Only these four symbols are kept; every other pointer is skipped. A satellite's "&"
            // names its head.
            if (symbol == ";u") {
                synset.usageDomains.push_back(target);
            } else if (symbol == "@") {
                synset.relations.push_back({Relation::Kind::Hypernym, target});
            } else if (symbol == "~") {
                synset.relations.push_back({Relation::Kind::Hyponym, target});
            } else if (symbol == "&") {
                synset.relations.push_back({Relation::Kind::Similar, target});
                if (satellite) {
                    synset.satelliteHead = target;
                }
            }
        }
        // emplace keeps the first synset if an offset repeats.
        synsets_[index(part)].emplace(parseOffset(fields[0]), std::move(synset));
    });
}

// A line is a form then its bases: "went go" stores went to go, and lists "went" under "go" in
// formsOfBase_. A form equal to its base stays an exception but is not listed as a form of itself.
void WordNet::readExceptions(const std::string& path, PartOfSpeech part) {
    forEachLine(readFile(path), [&](std::string_view line) {
        const auto fields = splitOnWhitespace(line);
        for (std::size_t i = 1; i < fields.size(); ++i) {
            exceptions_[index(part)].emplace(std::string(fields[0]), std::string(fields[i]));
            if (fields[i] != fields[0]) {
                formsOfBase_[index(part)][std::string(fields[i])].emplace_back(fields[0]);
            }
        }
    });
}

// cntlist.rev: sense_key sense_number tag_cnt, the sense key being lemma%ss_type:...
void WordNet::readTagCounts(const std::string& path) {
    forEachLine(readFile(path), [&](std::string_view line) {
        const auto fields = splitOnWhitespace(line);
        if (fields.size() < 3) {
            return;
        }
        const std::size_t percent = fields[0].find('%');
        // A key with no character after "%" has no type and is skipped.
        if (percent == std::string_view::npos || percent + 1 >= fields[0].size()) {
            return;
        }
        // The digit after "%" is the synset type; types 1 to 5 map through partOfType.
        const int synsetType = fields[0][percent + 1] - '0';
        // Type 5 is the adjective satellite, an adjective for every other purpose.
        static const PartOfSpeech partOfType[] = {PartOfSpeech::Noun, PartOfSpeech::Verb,
                                                  PartOfSpeech::Adjective, PartOfSpeech::Adverb,
                                                  PartOfSpeech::Adjective};
        if (synsetType < 1 || synsetType > 5) {
            return;
        }
        // Counts sum per whole sense key, and per lemma over all its senses; satellite keys (type
        // 5) add to adjective lemmas.
        senseTags_[std::string(fields[0])] += std::stoi(std::string(fields[2]));
        auto& lemmas = lemmas_[index(partOfType[synsetType - 1])];
        const auto found = lemmas.find(std::string(fields[0].substr(0, percent)));
        if (found != lemmas.end()) {
            found->second.tagCount += std::stoi(std::string(fields[2]));
        }
    });
}

std::vector<std::uint32_t> Synset::related(Relation::Kind kind) const {
    std::vector<std::uint32_t> targets;
    // Keeps file order among relations of the requested kind.
    for (const Relation& relation : relations) {
        if (relation.kind == kind) {
            targets.push_back(relation.target);
        }
    }
    return targets;
}

const Lemma* WordNet::lemma(PartOfSpeech part, const std::string& word) const {
    const auto found = lemmas_[index(part)].find(word);
    return found == lemmas_[index(part)].end() ? nullptr : &found->second;
}

const Synset& WordNet::synset(PartOfSpeech part, std::uint32_t offset) const {
    const auto found = synsets_[index(part)].find(offset);
    if (found == synsets_[index(part)].end()) {
        // Throws instead of returning a default, so a dangling offset stops the build.
        throw std::runtime_error("WordNet index names a missing synset");
    }
    return found->second;
}

const std::vector<std::string>& WordNet::exceptionFormsOf(PartOfSpeech part,
                                                          const std::string& base) const {
    // A static empty vector lets a base with no irregular forms still be returned by reference.
    static const std::vector<std::string> none;
    const auto found = formsOfBase_[index(part)].find(base);
    return found == formsOfBase_[index(part)].end() ? none : found->second;
}

int WordNet::tagCount(PartOfSpeech part, const std::string& word) const {
    const Lemma* found = lemma(part, word);
    return found == nullptr ? 0 : found->tagCount;
}

int WordNet::senseTagCount(PartOfSpeech part, const std::string& word, std::uint32_t offset) const {
    const Synset& sense = synset(part, offset);
    for (std::size_t w = 0; w < sense.words.size(); ++w) {
        // The synset keeps case, the query is lower case, so matching is on the lower-cased
        // spelling.
        if (lowerCase(sense.words[w]) != word) {
            continue;
        }
        // A non-satellite noun in file 5 with lexical id 0 gives "dog%1:05:00::"; only a satellite
        // gets type 5.
        std::string key =
            word + "%" + std::to_string(synsetTypeNumber(part, bool(sense.satelliteHead))) + ":" +
            twoDigits(sense.lexicographerFile) + ":" + twoDigits(sense.lexicalIds[w]) + ":";
        if (sense.satelliteHead) {
            const Synset& head = synset(part, *sense.satelliteHead);
            // The head is the head synset's first word and its lexical id, e.g. "...:00:good:01".
            key += lowerCase(head.words.front()) + ":" + twoDigits(head.lexicalIds.front());
        } else {
            key += ":";
        }
        const auto found = senseTags_.find(key);
        return found == senseTags_.end() ? 0 : found->second;
    }
    // 0 when the word is not among the synset's words.
    return 0;
}

std::vector<std::string> WordNet::lemmasOfForm(PartOfSpeech part, const std::string& form,
                                               const std::vector<EndingRule>& rules) const {
    std::vector<std::string> found;
    const auto add = [&](const std::string& base) {
        if (lemma(part, base) != nullptr &&
            std::find(found.begin(), found.end(), base) == found.end()) {
            found.push_back(base);
        }
    };
    // Exception bases come first, then rule results in rule order, with duplicates and non-lemmas
    // dropped.
    const auto listed = exceptions(part).equal_range(form);
    for (auto it = listed.first; it != listed.second; ++it) {
        add(it->second);
    }
    for (const EndingRule& rule : rules) {
        const std::string_view ending = rule.ending;
        // The form must be longer than the ending, so "s" alone never yields an empty base;
        // "boxes" gives "boxe" (dropped) and "box".
        if (form.size() > ending.size() && endsWith(form, ending)) {
            add(form.substr(0, form.size() - ending.size()) + rule.replacement);
        }
    }
    return found;
}

bool WordNet::isProperLemma(PartOfSpeech part, const std::string& word) const {
    const Lemma* found = lemma(part, word);
    if (found == nullptr) {
        return false;
    }
    for (const std::uint32_t offset : found->synsets) {
        for (const std::string& written : synset(part, offset).words) {
            // Exact, case-sensitive match: a synset writing "English" does not match "english", so
            // a lemma is proper when no synset writes it as given.
            if (written == word) {
                return false;
            }
        }
    }
    return true;
}

bool WordNet::isFiledUnder(const Synset& sense, const std::vector<std::string>& domains) const {
    for (const std::uint32_t domain : sense.usageDomains) {
        // Usage domains are noun synsets.
        for (const std::string& word : synset(PartOfSpeech::Noun, domain).words) {
            // Domain words are compared exactly as the synset writes them.
            if (std::find(domains.begin(), domains.end(), word) != domains.end()) {
                return true;
            }
        }
    }
    return false;
}

bool WordNet::writesInLowerCase(const std::string& word) const {
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        // True as soon as one part has the word as a non-proper lemma.
        if (lemma(part, word) != nullptr && !isProperLemma(part, word)) {
            return true;
        }
    }
    return false;
}

} // namespace zv::wordbuilder
