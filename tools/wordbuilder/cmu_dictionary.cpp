/*
 * Holds the merged pronunciation dictionary and derives two things from a pronunciation: its count
 * of vowel sounds and the rhyme ending that rhyme groups compare. Both rest on the one set of
 * vowel phones in isVowelPhone.
 */
#include "tools/wordbuilder/cmu_dictionary.h"

#include <algorithm>
#include <set>

namespace zv::wordbuilder {

void CmuDictionary::addMissingWords(Pronunciations words) {
    // The first version is moved in whole. Later ones go through insert, which leaves a word
    // already present untouched, so the earliest version's pronunciation wins.
    if (entries_.empty()) {
        entries_ = std::move(words);
        return;
    }
    for (auto& entry : words) {
        entries_.insert(std::move(entry));
    }
}

const Pronunciation* CmuDictionary::find(const std::string& word) const {
    const auto found = entries_.find(word);
    return found == entries_.end() ? nullptr : &found->second;
}

bool isVowelPhone(const std::string& phone) {
    static const std::set<std::string> vowelPhones = {"aa",  "ae", "ah", "ao", "aw", "ax",
                                                      "axr", "ay", "eh", "er", "ey", "ih",
                                                      "ix",  "iy", "ow", "oy", "uh", "uw"};
    return vowelPhones.count(phone) > 0;
}

int vowelSounds(const Pronunciation& pronunciation) {
    int vowels = 0;
    for (const Syllable& syllable : pronunciation) {
        vowels += int(std::count_if(syllable.phones.begin(), syllable.phones.end(), isVowelPhone));
    }
    return std::max(vowels, 1);
}

// For banana's syllables [b ax], [n ae] stressed, [n ax], last becomes 1. The n before ae is
// skipped until a vowel is met, giving "ae n ax " with a trailing space.
std::string rhymeEnding(const Pronunciation& pronunciation) {
    std::size_t last = pronunciation.size() - 1;
    for (std::size_t s = 0; s < pronunciation.size(); ++s) {
        if (pronunciation[s].stressed) {
            last = s;
        }
    }
    std::string ending;
    bool fromVowel = false;
    for (std::size_t s = last; s < pronunciation.size(); ++s) {
        for (const std::string& phone : pronunciation[s].phones) {
            fromVowel = fromVowel || isVowelPhone(phone);
            if (fromVowel) {
                ending += phone;
                ending += ' ';
            }
        }
    }
    return ending;
}

} // namespace zv::wordbuilder
