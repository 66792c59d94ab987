/*
 * Works in two passes: the first finds each word's rhyme ending and counts the words sharing it,
 * and the second gives numbers only to endings held by two words or more.
 */
#include "tools/wordbuilder/rhyme_groups.h"

#include <unordered_map>

namespace zv::wordbuilder {

std::vector<int> rhymeGroups(const CmuDictionary& cmu, const std::vector<std::string>& words) {
    std::vector<std::string> endings;
    std::unordered_map<std::string, int> wordsPerEnding;
    for (const std::string& word : words) {
        const Pronunciation* pronunciation = cmu.find(word);
        endings.push_back(pronunciation == nullptr ? std::string() : rhymeEnding(*pronunciation));
        if (!endings.back().empty()) {
            ++wordsPerEnding[endings.back()];
        }
    }
    std::unordered_map<std::string, int> groupOfEnding;
    std::vector<int> groups;
    for (const std::string& ending : endings) {
        if (ending.empty() || wordsPerEnding[ending] < 2) {
            groups.push_back(0);
            continue;
        }
        // A new ending takes the next number, so cat, dog, hat gives 1, 0, 1. A word listed twice
        // counts twice and so rhymes with itself.
        const auto [place, added] = groupOfEnding.emplace(ending, int(groupOfEnding.size()) + 1);
        groups.push_back(place->second);
    }
    return groups;
}

} // namespace zv::wordbuilder
