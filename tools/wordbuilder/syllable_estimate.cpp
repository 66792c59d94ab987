/*
 * Estimates syllables from a table of exact spellings, or else by counting consonant-vowel pairs.
 */
#include "tools/wordbuilder/syllable_estimate.h"

#include <map>

namespace zv::wordbuilder {

namespace {

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

bool isConsonant(char c) {
    return c >= 'a' && c <= 'z' && !isVowel(c);
}

} // namespace

int estimateSyllables(const std::string& word) {
    static const std::map<std::string, int> smallWords = {
        {"into", 2},  {"always", 2}, {"about", 2}, {"very", 2},  {"hadn't", 2}, {"I", 1},
        {"the", 1},   {"to", 1},     {"a", 1},     {"as", 1},    {"on", 1},     {"then", 1},
        {"when", 1},  {"in", 1},     {"was", 1},   {"were", 1},  {"so", 1},     {"for", 1},
        {"have", 1},  {"had", 1},    {"be", 1},    {"you", 1},   {"we", 1},     {"them", 1},
        {"use", 1},   {"make", 1},   {"used", 1},  {"their", 1}, {"of", 1},     {"that", 1},
        {"at", 1},    {"this", 1},   {"his", 1},   {"her", 1},   {"my", 1},     {"our", 1},
        {"there", 1}, {"mine", 1},   {"it", 1},    {"with", 1},  {"all", 1},    {"some", 1},
        {"by", 1},    {"like", 1},   {"and", 1},   {"more", 1},  {"less", 1},   {"an", 1},
        {"been", 1},  {"done", 1},   {"each", 1},  {"up", 1},    {"what", 1},   {"I'd", 1},
        {"is", 1},    {"but", 1},    {"can", 1},   {"from", 1},  {"he", 1},     {"not", 1},
        {"one", 1},   {"or", 1},     {"out", 1},   {"will", 1},  {"your", 1},   {"she", 1}};
    const auto found = smallWords.find(word);
    if (found != smallWords.end()) {
        return found->second;
    }
    int pairs = 0;
    // Counts each consonant that is directly followed by a vowel, with y counted as a vowel: table
    // gives ta and le, so 2; apple gives only le, so 1. Characters outside a to z, capitals
    // included, count as neither.
    for (std::size_t j = 0; j + 1 < word.size(); ++j) {
        if (isConsonant(word[j]) && isVowel(word[j + 1])) {
            ++pairs;
        }
    }
    // A word with no such pair, such as yes or the empty string, counts as one syllable.
    return pairs == 0 ? 1 : pairs;
}

} // namespace zv::wordbuilder
