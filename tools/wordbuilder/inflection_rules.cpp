/*
 * Produces the regular spellings of a plural, third-person, past or -ing form by suffix rules.
 * Each public function tests word endings in a fixed order and returns from the first rule that
 * matches, so the order of the tests decides the result (the "ch" test must come before takesEs,
 * and "ie" before "e"). The helpers test endings, and withSuffix adds a doubled-last-letter
 * spelling for words ending consonant-vowel-consonant. Lists come back in the order given, so a
 * caller that keeps the first attested candidate prefers the plain spelling.
 */
#include "tools/wordbuilder/inflection_rules.h"

#include "tools/wordbuilder/text_words.h"

#include <string_view>
#include <utility>

namespace zv::wordbuilder {

namespace {

bool isVowelLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The size check keeps word[size - 2] in range; "cry" gives true, while "day" and "y" give false.
bool endsInConsonantY(const std::string& word) {
    return word.size() >= 2 && word.back() == 'y' && !isVowelLetter(word[word.size() - 2]);
}

// Sibilant endings, as in bus, box, buzz, church and wish.
bool takesEs(const std::string& word) {
    return endsWith(word, "s") || endsWith(word, "x") || endsWith(word, "z") ||
           endsWith(word, "ch") || endsWith(word, "sh");
}

// Ends consonant-vowel-consonant, where a suffix may double the last letter (stop, stopped).
bool mayDoubleLastLetter(const std::string& word) {
    const std::size_t n = word.size();
    if (n < 3) {
        return false;
    }
    const char last = word[n - 1];
    // "stop" gives true (p, o, t), while "snow", "box" and "play" are excluded by their last
    // letter and "seem" by its second vowel.
    return !isVowelLetter(last) && last != 'w' && last != 'x' && last != 'y' &&
           isVowelLetter(word[n - 2]) && !isVowelLetter(word[n - 3]);
}

std::vector<std::string> withSuffix(const std::string& verb, const std::string& suffix) {
    std::vector<std::string> candidates{verb + suffix};
    // The undoubled spelling stays first and both are offered: "open" gives "opened" and
    // "openned".
    if (mayDoubleLastLetter(verb)) {
        candidates.push_back(verb + verb.back() + suffix);
    }
    return candidates;
}

// Callers pass only a count that an endsWith test has just matched, so the count never exceeds the
// word's length.
std::string withoutLast(const std::string& word, std::size_t count) {
    return word.substr(0, word.size() - count);
}

} // namespace

std::vector<std::string> pluralCandidates(const std::string& noun) {
    // This comes before takesEs, which would offer only "es" for these words.
    if (endsWith(noun, "ch")) {
        return {noun + "es", noun + "s"}; // churches, but monarchs and stomachs
    }
    if (takesEs(noun)) {
        return {noun + "es"};
    }
    // "city" becomes "cities"; "day" fails the test and falls through to "days".
    if (endsInConsonantY(noun)) {
        return {withoutLast(noun, 1) + "ies"};
    }
    if (endsWith(noun, "o")) {
        return {noun + "s", noun + "es"};
    }
    return {noun + "s"};
}

std::vector<std::string> learnedPluralCandidates(const std::string& noun) {
    static const std::pair<const char*, const char*> endings[] = {
        {"man", "men"}, {"f", "ves"}, {"fe", "ves"}, {"is", "es"},   {"us", "i"},
        {"um", "a"},    {"on", "a"},  {"a", "ae"},   {"ex", "ices"}, {"ix", "ices"}};
    std::vector<std::string> candidates;
    for (const auto& [singular, plural] : endings) {
        const std::size_t length = std::string_view(singular).size();
        // The length test leaves at least two letters before the ending, so "bus" gives no "bi".
        // Every ending that matches adds its own candidate, giving "criterion" to "criteria",
        // "knife" to "knives" and "matrix" to "matrices".
        if (endsWith(noun, singular) && noun.size() > length + 1) {
            candidates.push_back(withoutLast(noun, length) + plural);
        }
    }
    return candidates;
}

std::vector<std::string> thirdPersonCandidates(const std::string& verb) {
    // Unlike the plural rule, a final "o" takes only "es" here ("go" gives "goes").
    if (takesEs(verb) || endsWith(verb, "o")) {
        return {verb + "es"};
    }
    if (endsInConsonantY(verb)) {
        return {withoutLast(verb, 1) + "ies"};
    }
    return {verb + "s"};
}

std::vector<std::string> pastCandidates(const std::string& verb) {
    // The "e" rule comes first, so "die" gives "died" and not "dieed".
    if (endsWith(verb, "e")) {
        return {verb + "d"};
    }
    if (endsInConsonantY(verb)) {
        return {withoutLast(verb, 1) + "ied"};
    }
    // "panic" gives "panicked", then "paniced".
    if (endsWith(verb, "c")) {
        return {verb + "ked", verb + "ed"};
    }
    return withSuffix(verb, "ed");
}

std::vector<std::string> ingCandidates(const std::string& verb) {
    // "die" becomes "dying"; this must come before the general "e" rule, which would give
    // "dieing".
    if (endsWith(verb, "ie")) {
        return {withoutLast(verb, 2) + "ying"};
    }
    // "make" gives "making", then "makeing". Words in ee, ye or oe, and two-letter words, keep the
    // e by falling through: "see" gives "seeing" and "be" gives "being".
    if (endsWith(verb, "e") && !endsWith(verb, "ee") && !endsWith(verb, "ye") &&
        !endsWith(verb, "oe") && verb.size() > 2) {
        return {withoutLast(verb, 1) + "ing", verb + "ing"};
    }
    // "picnic" gives "picnicking", then "picnicing".
    if (endsWith(verb, "c")) {
        return {verb + "king", verb + "ing"};
    }
    return withSuffix(verb, "ing");
}

} // namespace zv::wordbuilder
