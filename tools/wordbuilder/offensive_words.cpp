#include "tools/wordbuilder/offensive_words.h"

#include "tools/wordbuilder/text_words.h"
#include "tools/wordbuilder/word_bases.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace zv::wordbuilder {

namespace {

// Usage domains whose words no writer wants poured into a text.
const std::vector<std::string> OFFENSIVE_DOMAINS = {"vulgarism", "obscenity", "ethnic_slur",
                                                    "disparagement"};

// Vulgar words and slurs that neither the profanity list nor WordNet marks as such: WordNet
// files the breast, an insult to women and dated names of race under plain senses, and the list
// rates some of them as maybe clean.
const char* const VULGAR_WORDS[] = {"bastard", "bitch",    "boob",    "boobs", "fart",    "goddamn",
                                    "horny",   "knockers", "negress", "negro", "negroid", "pee",
                                    "slut",    "titty",    "titties", "twat",  "wank",    "whore"};

// A word WordNet's concordance tagged this often is in common use.
constexpr int LEAST_TAGS_OF_COMMON_USE = 4;

// Vulgar words and slurs with a common innocent sense, kept in the word list for it (cock the
// bird, tit the bird, screw the fastener, ass the animal, dyke the embankment) but poured into
// no text by a Swap, a fill or the Morpher.
const char* const INNOCENT_IN_ANOTHER_SENSE[] = {
    "ass", "cock", "dick", "dike", "dyke", "pecker", "prick", "pussy", "screw", "shag", "tit"};

template <std::size_t N> bool isListed(const char* const (&list)[N], const std::string& word) {
    return std::find_if(std::begin(list), std::end(list),
                        [&](const char* listed) { return word == listed; }) != std::end(list);
}

// The senses WordNet writes the word with in lower case (not Jap, the proper noun).
std::vector<std::pair<PartOfSpeech, std::uint32_t>> lowerCaseSenses(const WordNet& wordnet,
                                                                    const std::string& word) {
    std::vector<std::pair<PartOfSpeech, std::uint32_t>> senses;
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        const Lemma* lemma = wordnet.lemma(part, word);
        if (lemma == nullptr) {
            continue;
        }
        for (const std::uint32_t offset : lemma->synsets) {
            const auto& written = wordnet.synset(part, offset).words;
            if (std::find(written.begin(), written.end(), word) != written.end()) {
                senses.emplace_back(part, offset);
            }
        }
    }
    return senses;
}

} // namespace

bool OffensiveWords::isOffensiveSense(const WordNet& wordnet, const Synset& sense) {
    return sense.definedAsOffensive || wordnet.isFiledUnder(sense, OFFENSIVE_DOMAINS);
}

OffensiveWords::OffensiveWords(const WordNet& wordnet, const ProfanityRatings& ratings)
    : wordnet_(wordnet) {
    // Offensive in its most tagged sense, or, when WordNet's concordance never tagged it, in
    // every sense (not shrimp, whose first sense is the disparaging one).
    const auto isOffensiveInCommonUse = [&](const std::string& word) {
        const auto senses = lowerCaseSenses(wordnet, word);
        int mostTags = 0;
        bool offensive = false;
        for (const auto& [part, offset] : senses) {
            const int tags = wordnet.senseTagCount(part, word, offset);
            if (tags > mostTags) {
                mostTags = tags;
                offensive = isOffensiveSense(wordnet, wordnet.synset(part, offset));
            }
        }
        return mostTags > 0 ? offensive
                            : !senses.empty() &&
                                  std::all_of(senses.begin(), senses.end(), [&](const auto& sense) {
                                      return isOffensiveSense(
                                          wordnet, wordnet.synset(sense.first, sense.second));
                                  });
    };
    // The list is sure of a word unless WordNet's concordance shows it in common innocent use
    // (stupid, slave, spit); a word it only suspects must be offensive in WordNet's common use
    // too (not god, murder or liquor).
    const auto isInCommonInnocentUse = [&](const std::string& word) {
        int tags = 0;
        for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
            tags += wordnet.tagCount(part, word);
        }
        return tags >= LEAST_TAGS_OF_COMMON_USE && !isOffensiveInCommonUse(word);
    };
    for (const auto& [word, rating] : ratings) {
        if ((rating >= 2 && !isInCommonInnocentUse(word)) ||
            (rating == 1 && isOffensiveInCommonUse(word))) {
            vulgar_.insert(word);
        }
    }
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        for (const auto& entry : wordnet.lemmas(part)) {
            if (isLowerWord(entry.first) && isOffensiveInCommonUse(entry.first)) {
                vulgar_.insert(entry.first);
            }
        }
    }
    vulgar_.insert(std::begin(VULGAR_WORDS), std::end(VULGAR_WORDS));
    vulgar_.insert(std::begin(INNOCENT_IN_ANOTHER_SENSE), std::end(INNOCENT_IN_ANOTHER_SENSE));
    for (const std::string& word : vulgar_) {
        vulgarInside_.add(word);
        if (isBanned(word) && (isListed(VULGAR_WORDS, word) || wordnet.writesInLowerCase(word))) {
            banned_.add(word);
        }
    }
}

bool OffensiveWords::isVulgar(const std::string& word) const {
    return vulgar_.count(word) > 0 || !vulgarBase(word).empty();
}

std::string OffensiveWords::vulgarBase(const std::string& word) const {
    for (const std::string& base : possibleBases(word, S_ENDINGS)) {
        if (base != word && vulgar_.count(base) > 0 &&
            (isOwnWord(base) || wordnet_.lemma(PartOfSpeech::Noun, base) != nullptr ||
             wordnet_.lemma(PartOfSpeech::Verb, base) != nullptr)) {
            return base;
        }
    }
    for (const std::string& base : possibleBases(word, ED_ING_ENDINGS)) {
        if (base != word && vulgar_.count(base) > 0 &&
            (isOwnWord(base) ||
             (wordnet_.lemma(PartOfSpeech::Verb, base) != nullptr && !hasInnocentVerbUse(base)))) {
            return base;
        }
    }
    return {};
}

bool OffensiveWords::isOwnWord(const std::string& word) {
    return isListed(VULGAR_WORDS, word) || isListed(INNOCENT_IN_ANOTHER_SENSE, word);
}

bool OffensiveWords::hasInnocentVerbUse(const std::string& verb) const {
    int mostTags = 0;
    bool offensive = false;
    for (const std::uint32_t offset : wordnet_.lemma(PartOfSpeech::Verb, verb)->synsets) {
        const int tags = wordnet_.senseTagCount(PartOfSpeech::Verb, verb, offset);
        if (tags > mostTags) {
            mostTags = tags;
            offensive = isOffensiveSense(wordnet_, wordnet_.synset(PartOfSpeech::Verb, offset));
        }
    }
    return mostTags > 0 && !offensive;
}

void OffensiveWords::InnerWords::add(std::string_view word) {
    if (word.size() >= 4) {
        words.insert(word);
        beginnings.insert(word.substr(0, 4));
        longest = std::max(longest, word.size());
    }
}

bool OffensiveWords::InnerWords::standInside(std::string_view letters) const {
    for (std::size_t start = 0; start + 4 <= letters.size(); ++start) {
        if (beginnings.count(letters.substr(start, 4)) == 0) {
            continue;
        }
        for (std::size_t length = 4; length <= longest && start + length <= letters.size();
             ++length) {
            if (words.count(letters.substr(start, length)) > 0) {
                return true;
            }
        }
    }
    return false;
}

bool OffensiveWords::holdsBannedWord(const std::string& letters) const {
    return isBanned(letters) || banned_.standInside(letters);
}

bool OffensiveWords::holdsVulgarWord(const std::string& letters) const {
    return isVulgar(letters) || vulgarInside_.standInside(letters);
}

bool OffensiveWords::isBanned(const std::string& word) const {
    if (vulgar_.count(word) > 0) {
        return !isListed(INNOCENT_IN_ANOTHER_SENSE, word);
    }
    const std::string base = vulgarBase(word);
    return !base.empty() && !isListed(INNOCENT_IN_ANOTHER_SENSE, base);
}

} // namespace zv::wordbuilder
