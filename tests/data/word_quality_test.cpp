// Checks that the built word list holds real words, that the class tables hold forms of their
// class and that the synonyms follow a word's common senses. The measures read WordNet and the
// spelling word lists themselves, with their own small reader.

#include "word_database_test_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zv::test {
namespace {

// The IDs the random-word queries draw from.
constexpr int COMMON_WORDS = 32768;

// Only a to z count, so a spelling-list line with a capital, an apostrophe or an accented letter
// is dropped when the lists are read.
bool isLetters(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The word must be strictly longer than the ending, so the ending alone never matches and
// stripping it never leaves an empty stem: "s" has no ending "s".
bool hasEnding(const std::string& word, const std::string& ending) {
    return word.size() > ending.size() &&
           word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

// WordNet's lemmas and exception lists, and its rules for taking an inflection off a word.
class WordNetForms {
  public:
    // For each of the four parts, takes the first token of each index line that does not start
    // with a space as a lemma. Each exception line gives one form followed by one or more bases,
    // and every base becomes its own entry. A file that fails to open just leaves that part empty,
    // because getline fails at once.
    WordNetForms() {
        for (const char* part : {"noun", "verb", "adj", "adv"}) {
            std::ifstream index(std::string(ZV_WORDNET_DIR) + "/index." + part);
            std::string line;
            while (std::getline(index, line)) {
                if (!line.empty() && line[0] != ' ') {
                    // With no space on the line, find gives npos and the whole line is taken.
                    lemmas_[part].insert(line.substr(0, line.find(' ')));
                }
            }
            std::ifstream exceptions(std::string(ZV_WORDNET_DIR) + "/" + part + ".exc");
            while (std::getline(exceptions, line)) {
                std::istringstream fields(line);
                std::string form;
                std::string base;
                fields >> form;
                while (fields >> base) {
                    exceptionBases_[part].insert({form, base});
                }
            }
        }
    }

    // at() throws std::out_of_range for any part name other than the four the constructor read.
    bool isLemma(const std::string& part, const std::string& word) const {
        return lemmas_.at(part).count(word) > 0;
    }
    bool isLemmaOfAnyPart(const std::string& word) const {
        for (const auto& [part, lemmas] : lemmas_) {
            if (lemmas.count(word) > 0) {
                return true;
            }
        }
        return false;
    }

    // Whether the word is an inflection of a lemma of the part, listed or by one of the rules
    // (ending -> replacement).
    bool isInflection(const std::string& part, const std::string& word,
                      const std::vector<std::pair<std::string, std::string>>& rules) const {
        // Every base listed for the word is tried, and one base that is a lemma of the part is
        // enough.
        const auto listed = exceptionBases_.at(part).equal_range(word);
        for (auto it = listed.first; it != listed.second; ++it) {
            if (isLemma(part, it->second)) {
                return true;
            }
        }
        // Each rule is tried on its own, so the order does not matter. With PLURAL_RULES, "boxes"
        // gives "boxe" by the s rule, which fails, and "box" by the xes rule, which passes.
        for (const auto& [ending, replacement] : rules) {
            if (hasEnding(word, ending) &&
                isLemma(part, word.substr(0, word.size() - ending.size()) + replacement)) {
                return true;
            }
        }
        return false;
    }

  private:
    // Keyed by "noun", "verb", "adj" and "adv". The sets hold the lemmas as they stand in the
    // index files.
    std::map<std::string, std::set<std::string>> lemmas_;
    // A multimap from inflected form to base, because one form may list several bases.
    std::map<std::string, std::multimap<std::string, std::string>> exceptionBases_;
};

using Rules = std::vector<std::pair<std::string, std::string>>;
// The men rule takes "women" to "woman", and the ies rule takes "cities" to "city".
const Rules PLURAL_RULES = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                            {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// "hoped" reaches "hope" by the first rule and "walked" reaches "walk" by the second. A doubled
// consonant is not undone: "stopped" gives only "stoppe" or "stopp", so such forms pass
// isInflection only through the exception list.
const Rules PAST_RULES = {{"ed", "e"}, {"ed", ""}};
const Rules ING_RULES = {{"ing", "e"}, {"ing", ""}};
// "goes" reaches "go" by the last rule and "catches" reaches "catch" the same way. "tries" reaches
// "try" by the ies rule.
const Rules THIRD_PERSON_RULES = {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}};
// "larger" reaches "large" by the er-to-e rule, and "tallest" reaches "tall" by the plain est
// rule.
const Rules COMPARISON_RULES = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
// Without rules, an adverb form passes only when it is in the exception list.
const Rules NO_RULES = {};

// A function-local static, so WordNet is read once, on the first call, and then shared by every
// test that asks for it.
const WordNetForms& wordnet() {
    static const WordNetForms forms;
    return forms;
}

// The American and British lists are merged into one set, so a word found in both is counted once.
const std::set<std::string>& spellingListWords() {
    static const std::set<std::string> words = [] {
        std::set<std::string> read;
        for (const char* path : {ZV_WORDS_AMERICAN_FILE, ZV_WORDS_BRITISH_FILE}) {
            std::ifstream list(path);
            std::string line;
            while (std::getline(list, line)) {
                if (isLetters(line)) {
                    read.insert(line);
                }
            }
        }
        return read;
    }();
    return words;
}

// A WordNet lemma, a listed or regular inflection of one, or a lower-case spelling-list word.
bool isRealWord(const std::string& word) {
    const WordNetForms& forms = wordnet();
    // The verb rules are the past, -ing and third-person lists joined together, so a word passes
    // as a verb form if any of them reaches a verb lemma. The vector is built again on each call.
    Rules verbRules = PAST_RULES;
    verbRules.insert(verbRules.end(), ING_RULES.begin(), ING_RULES.end());
    verbRules.insert(verbRules.end(), THIRD_PERSON_RULES.begin(), THIRD_PERSON_RULES.end());
    // The checks run in this order, and the first one that holds ends the test.
    return forms.isLemmaOfAnyPart(word) || forms.isInflection("noun", word, PLURAL_RULES) ||
           forms.isInflection("verb", word, verbRules) ||
           forms.isInflection("adj", word, COMPARISON_RULES) ||
           forms.isInflection("adv", word, NO_RULES) || spellingListWords().count(word) > 0;
}

// Field 0 of every row, read as text, in the order the query returns the rows.
std::vector<std::string> words(const std::string& sql) {
    std::vector<std::string> found;
    for (WordQuery query = builtDatabase().runQuery(sql); !query.atEnd(); query.advance()) {
        found.push_back(query.textField(0));
    }
    return found;
}

// The share of words the test accepts, from 0 to 100: 97 passing of 100 gives 97.0. An empty list
// gives 0.0/0.0, which is NaN, and NaN fails every EXPECT_LE and EXPECT_GE it meets.
template <typename Test> double percentPassing(const std::vector<std::string>& words, Test test) {
    int passing = 0;
    for (const std::string& word : words) {
        passing += test(word) ? 1 : 0;
    }
    return 100.0 * passing / double(words.size());
}

// Splits the SYNONYMS field on '|'. A missing row or an empty field gives an empty vector, and a
// field "a|b" gives {a, b}.
std::vector<std::string> synonymsOf(const std::string& word) {
    std::vector<std::string> items;
    std::stringstream field(
        firstField("SELECT SYNONYMS FROM wordlist WHERE WORD = '" + word + "'"));
    std::string item;
    while (std::getline(field, item, '|')) {
        items.push_back(item);
    }
    return items;
}

// Only rhymable words (RHYMEGROUP above 0) with IDs from 1 to COMMON_WORDS make up the common
// sample. The whole list gets the looser limit.
TEST(WordQuality, TheWordListHoldsRealWords) {
    const auto rhymableCommon =
        words("SELECT WORD FROM wordlist WHERE ID <= " + std::to_string(COMMON_WORDS) +
              " AND RHYMEGROUP > 0");
    // Turns the passing share into the failing share: 98.5 % real words gives 1.5 %, which breaks
    // the 1 % limit.
    const double commonShare = 100.0 - percentPassing(rhymableCommon, isRealWord);
    const double wholeShare =
        100.0 - percentPassing(words("SELECT WORD FROM wordlist"), isRealWord);
    std::cout << "not real words: " << commonShare << " % of the rhymable words at IDs 1 to "
              << COMMON_WORDS << ", " << wholeShare << " % of the whole list\n";
    EXPECT_LE(commonShare, 1.0);
    EXPECT_LE(wholeShare, 3.0);
}

TEST(WordQuality, ClassTablesHoldFormsOfTheirClass) {
    const WordNetForms& forms = wordnet();
    // Returns a predicate that holds forms by reference and the part pointer by value. The pointer
    // stays valid because it points at a string literal.
    const auto lemmaOf = [&](const char* part) {
        return [&forms, part](const std::string& word) { return forms.isLemma(part, word); };
    };
    // The rules are held by reference. This works because every Rules passed in is a
    // namespace-level constant that outlives the predicate.
    const auto inflectionOf = [&](const char* part, const Rules& rules) {
        return [&forms, part, &rules](const std::string& word) {
            return forms.isInflection(part, word, rules);
        };
    };
    // Adverbs have no regular endings, so a row passes if it is a lemma or a listed exception
    // form.
    const auto adverb = [&](const std::string& word) {
        return forms.isLemma("adv", word) || forms.isInflection("adv", word, NO_RULES);
    };
    struct Case {
        const char* table;
        std::function<bool(const std::string&)> isOfClass;
        double leastPercent;
    };
    // Both nouns and abstracts are checked against noun lemmas. A limit of 100 means every row of
    // the table must pass.
    const Case cases[] = {{"nouns", lemmaOf("noun"), 100},
                          {"pluralnouns", inflectionOf("noun", PLURAL_RULES), 97},
                          {"verbspast", inflectionOf("verb", PAST_RULES), 90},
                          // WordNet's attested -ing forms run out: its vulgar ones (fucking,
                          // pissing) give their rows to Webster's forms.
                          {"verbsing", inflectionOf("verb", ING_RULES), 96.5},
                          {"verbspresent", inflectionOf("verb", THIRD_PERSON_RULES), 97},
                          {"verbs", lemmaOf("verb"), 100},
                          {"adverbs", adverb, 75},
                          {"abstracts", lemmaOf("noun"), 100},
                          {"adjectives", lemmaOf("adj"), 100}};
    // Each table is queried in full, its share is printed, and then the share is compared with its
    // limit. A failure names the table.
    for (const Case& c : cases) {
        const double share =
            percentPassing(words(std::string("SELECT WORD FROM ") + c.table), c.isOfClass);
        std::cout << c.table << ": " << share << " % forms of the class\n";
        EXPECT_GE(share, c.leastPercent) << c.table;
    }
}

// Surnames, places and dialect spellings that the authors' texts and the pronouncing
// dictionary hold are no words a poem should draw; words that also serve as names stay.
TEST(WordQuality, NamesAreGoneFromTheCommonWords) {
    // firstNumber gives 0 for a word with no row, so 0 means absent.
    const auto id = [](const std::string& word) {
        return firstNumber("SELECT ID FROM wordlist WHERE WORD = '" + word + "'");
    };
    // Each of these must be absent (ID 0) or placed beyond the common IDs, where the random-word
    // draws do not reach.
    for (const char* name :
         {"barrett", "duffy", "darmstadt", "konstantin", "revoir", "stepp", "henne", "maurice",
          "coleman", "mabel", "elsinore", "fyodor", "tryin", "goin", "wery", "begg"}) {
        const int found = id(name);
        EXPECT_TRUE(found == 0 || found > COMMON_WORDS) << name << " at " << found;
    }
    // Each of these must sit inside the common range, 1 to COMMON_WORDS.
    for (const char* word : {"god", "will", "rose", "bill", "hope", "grace", "mark", "king", "lord",
                             "heaven", "sir", "love", "night", "sea", "christian"}) {
        const int found = id(word);
        EXPECT_TRUE(found >= 1 && found <= COMMON_WORDS) << word << " at " << found;
    }
}

// A word's synonyms come from its common senses in its own part of speech: the acceptable ones
// lead, rare senses (while the common ones give substitutes), other parts of speech and vulgar
// words stay out.
TEST(WordQuality, SynonymsFollowTheCommonSenses) {
    // The words in leading must all appear among the first leading.size() synonyms, in any order.
    // The words in absent must not appear anywhere in the list.
    struct Case {
        const char* word;
        std::vector<std::string> leading;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"cat", {}, {"guy", "bozo", "khat", "vomit", "hombre", "puke"}},
        {"love", {"adore"}, {"screw", "bang", "bonk", "fuck", "hump", "bed", "know"}},
        {"loved", {"adored"}, {"screwed", "banged", "bonked"}},
        {"dog", {}, {"frump", "cad", "frankfurter", "hotdog", "heel", "chase"}},
        {"cold", {}, {"coldness", "frigidity", "frigidness"}},
        {"water", {}, {"urine", "piss", "pee", "irrigate"}},
        {"big", {"large"}, {"boastful", "braggart", "adult"}},
        {"sea", {"water", "ocean"}, {}},
        {"quickly", {"rapidly", "speedily"}, {"cursorily"}},
        {"think", {"believe", "conceive", "consider"}, {}},
        {"huge", {"immense", "vast"}, {}},
        {"shout", {"roar", "bellow", "yell"}, {}},
        {"house", {}, {"theatre", "theater", "menage", "domiciliate"}},
        {"death", {"decease", "expiry"}, {}},
        {"night", {"dark", "nighttime"}, {}},
        {"dark", {"dim", "gloomy"}, {"darkness", "iniquity", "wickedness"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const auto items = synonymsOf(c.word);
        // ASSERT_LT returns from the whole test body, so a list shorter than the leading words
        // ends the check of all later cases too.
        for (std::size_t i = 0; i < c.leading.size(); ++i) {
            ASSERT_LT(i, items.size());
            // The search covers only the first leading.size() items. For "sea", both "water" and
            // "ocean" must be among the first two synonyms.
            EXPECT_NE(std::find(items.begin(), items.begin() + std::ptrdiff_t(c.leading.size()),
                                c.leading[i]),
                      items.begin() + std::ptrdiff_t(c.leading.size()))
                << c.leading[i] << " leads";
        }
        for (const std::string& word : c.absent) {
            EXPECT_EQ(std::find(items.begin(), items.end(), word), items.end()) << word;
        }
    }
}

// The commonest content words of the authors' texts (their samples in the database): the words
// of a class that are no function words, by their frequency.
std::vector<std::string> commonestContentWords(std::size_t count) {
    // Pronouns, articles, auxiliaries, prepositions, older verb forms and number words are left
    // out of the ranking so that only content words compete.
    const std::set<std::string> functionWords = {
        "i",       "me",     "my",      "myself",  "we",       "our",     "ours",    "you",
        "your",    "yours",  "he",      "him",     "his",      "she",     "her",     "hers",
        "it",      "its",    "they",    "them",    "their",    "theirs",  "what",    "which",
        "who",     "whom",   "this",    "that",    "these",    "those",   "am",      "is",
        "are",     "was",    "were",    "be",      "been",     "being",   "have",    "has",
        "had",     "do",     "does",    "did",     "a",        "an",      "the",     "and",
        "but",     "if",     "or",      "because", "as",       "until",   "while",   "of",
        "at",      "by",     "for",     "with",    "about",    "against", "between", "into",
        "through", "during", "before",  "after",   "above",    "below",   "to",      "from",
        "up",      "down",   "in",      "out",     "on",       "off",     "over",    "under",
        "again",   "then",   "once",    "here",    "there",    "when",    "where",   "why",
        "how",     "all",    "any",     "both",    "each",     "few",     "more",    "most",
        "other",   "some",   "such",    "no",      "nor",      "not",     "only",    "own",
        "same",    "so",     "than",    "too",     "very",     "can",     "will",    "just",
        "should",  "now",    "thou",    "thee",    "thy",      "thine",   "ye",      "hath",
        "doth",    "shall",  "would",   "could",   "may",      "might",   "must",    "upon",
        "unto",    "yet",    "one",     "two",     "three",    "four",    "five",    "six",
        "seven",   "eight",  "nine",    "ten",     "like",     "though",  "without", "within",
        "since",   "along",  "behind",  "around",  "beyond",   "across",  "beneath", "except",
        "besides", "either", "neither", "hundred", "thousand", "twenty",  "thirty",  "another",
        "every",   "much"};
    // Counts every maximal run of letters in every sample, lower-cased.
    std::map<std::string, int> frequency;
    for (const std::string& sample : words("SELECT TEXTSAMPLE FROM authortext")) {
        std::string word;
        // The added space ends the last word of the sample. "Love's night" counts "love", "s" and
        // "night", because the apostrophe splits the word.
        for (const char c : sample + " ") {
            // The cast to unsigned char keeps isalpha and tolower defined for bytes above 127.
            if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
                word += char(std::tolower(static_cast<unsigned char>(c)));
            } else if (!word.empty()) {
                ++frequency[word];
                word.clear();
            }
        }
    }
    // Each count is stored negated, so an ascending sort puts the most frequent word first and
    // breaks ties alphabetically. (-5, "sea") comes before (-3, "dark"), which comes before (-3,
    // "night").
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [word, times] : frequency) {
        // A word stays only if it is no function word and has a wordlist row whose CLASSNUM reads
        // as non-empty text. This runs one query for each distinct word.
        if (functionWords.count(word) == 0 &&
            !firstField("SELECT CLASSNUM FROM wordlist WHERE WORD = '" + word + "'").empty()) {
            ranked.emplace_back(-times, word);
        }
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> words;
    // With fewer candidates than count, all of them are returned.
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i) {
        words.push_back(ranked[i].second);
    }
    return words;
}

// Each of the 1000 words is queried twice, once for any synonym and once for at least two.
TEST(WordQuality, CommonContentWordsHaveSynonyms) {
    const auto words = commonestContentWords(1000);
    const double any =
        percentPassing(words, [](const std::string& word) { return !synonymsOf(word).empty(); });
    const double several =
        percentPassing(words, [](const std::string& word) { return synonymsOf(word).size() >= 2; });
    std::cout << "of the " << words.size() << " commonest content words " << any
              << " % have synonyms, " << several << " % two or more\n";
    EXPECT_GE(any, 90.0);
    EXPECT_GE(several, 80.0);
}

// The first synonym is a common substitute of the common sense; function words, numerals and
// pronouns have none, so the Morpher leaves them (he is no helium, one no i).
TEST(WordQuality, FirstSynonymIsACommonSubstitute) {
    // Each word's first synonym must be one of its accepted substitutes.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"sad", {"melancholy", "unhappy", "sorrowful"}},
        {"fast", {"swift", "quick", "rapid"}},
        {"cold", {"icy", "chilly", "glacial", "frosty"}},
        {"walk", {"march", "stroll", "pace", "step"}},
        {"woman", {"female", "lady"}},
        {"true", {"genuine", "real", "truthful"}},
        {"house", {"home", "dwelling", "building"}},
        {"heart", {"bosom"}},
        {"beautiful", {"lovely", "pretty"}},
        {"long", {"endless", "lengthy", "extended", "prolonged"}},
        {"mother", {"parent", "mamma", "mum", "ma"}},
        {"begin", {"start", "commence"}},
        {"great", {"large", "big", "outstanding"}},
        {"big", {"large"}},
        {"run", {"trot", "race", "sprint", "hurry", "dash", "jog"}},
        {"ran", {"trotted", "raced", "sprinted", "hurried", "dashed", "jogged"}},
        {"old", {"ancient", "elderly", "aged"}},
        {"white", {"snowy", "pale", "ivory", "milky"}},
        {"cat", {"tom", "kitty", "feline", "tomcat"}},
        {"door", {"doorway", "entrance"}},
        {"fire", {"flame", "blaze"}},
        {"say", {"tell", "state"}},
        {"sleep", {"slumber"}},
        {"die", {"perish", "expire", "decease"}}};
    for (const auto& [word, accepted] : cases) {
        const auto items = synonymsOf(word);
        ASSERT_FALSE(items.empty()) << word;
        // The first synonym must be one of the word's accepted substitutes.
        EXPECT_EQ(accepted.count(items.front()), 1U) << word << " leads with " << items.front();
        // No synonym may be the word with -er added, so "fast" may not offer "faster" and "cold"
        // may not offer "colder".
        EXPECT_EQ(std::count(items.begin(), items.end(), std::string(word) + "er"), 0) << word;
    }
    // These words must have no synonyms, either because they have no row or because the field is
    // empty.
    for (const char* word : {"he", "her", "one", "eleven", "i", "thou", "the"}) {
        EXPECT_TRUE(synonymsOf(word).empty()) << word;
    }
}

// No slur or vulgar word is drawn into a text: not by a Swap or a fill (the class tables), not
// as a synonym, invented word or period phrase. A word with a common innocent sense (cock the
// bird) may stay in the word list for the poems; the others leave it too. Single letters are
// no words but a, i and o.
TEST(WordQuality, NoOffensiveWordIsPouredIntoAText) {
    // The word set the checks compare against after lower-casing.
    const std::set<std::string> vulgar = {
        "fuck",    "fucking", "fucked",  "shit",     "shitting", "cunt",    "nigger",
        "niggers", "bitch",   "bitches", "whore",    "slut",     "piss",    "pissing",
        "wank",    "twat",    "faggot",  "kike",     "spic",     "chink",   "coon",
        "wop",     "dyke",    "bastard", "bullshit", "asshole",  "cock",    "tit",
        "tits",    "prick",   "pussy",   "dick",     "screw",    "screwing"};
    // Words of the vulgar set that may still stay in the word list, but never in a table, a
    // synonym list or a phrase.
    const std::set<std::string> innocentInAnotherSense = {"cock", "tit",   "tits", "prick",
                                                          "dyke", "pussy", "dick", "screw"};
    // Splits the text on '|' and then on whitespace, lower-cases each piece and stops at the first
    // piece in the vulgar set. So a single word inside a multi-word phrase is caught, while a
    // piece with punctuation attached does not match.
    const auto holdsVulgarWord = [&](const std::string& text) {
        std::stringstream words(text);
        std::string word;
        while (std::getline(words, word, '|')) {
            std::stringstream spaced(word);
            std::string piece;
            while (spaced >> piece) {
                std::transform(piece.begin(), piece.end(), piece.begin(),
                               [](unsigned char c) { return char(std::tolower(c)); });
                if (vulgar.count(piece) > 0) {
                    return true;
                }
            }
        }
        return false;
    };
    // Covers the class tables, the invented-word table and the phrase table.
    for (const char* table :
         {"nouns", "pluralnouns", "verbspast", "verbsing", "verbspresent", "verbs", "adverbs",
          "abstracts", "adjectives", "nonsensewords1", "zadazovazphrases2"}) {
        for (const std::string& word : words(std::string("SELECT WORD FROM ") + table)) {
            EXPECT_FALSE(holdsVulgarWord(word)) << word << " in " << table;
        }
    }
    // Checks every synonym field of the word list, item by item.
    for (const std::string& synonyms : words("SELECT SYNONYMS FROM wordlist")) {
        EXPECT_FALSE(holdsVulgarWord(synonyms)) << synonyms;
    }
    // A word from the vulgar set may stay only if it is in innocentInAnotherSense. Only a, i and o
    // may be a single letter.
    for (const std::string& word : words("SELECT WORD FROM wordlist")) {
        EXPECT_TRUE(vulgar.count(word) == 0 || innocentInAnotherSense.count(word) > 0) << word;
        EXPECT_TRUE(word.size() > 1 || word == "a" || word == "i" || word == "o") << word;
    }
}

} // namespace
} // namespace zv::test
