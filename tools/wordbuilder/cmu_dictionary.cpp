#include "tools/wordbuilder/cmu_dictionary.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <set>

namespace zv::wordbuilder {

namespace {

// The syllable list after the word and its part-of-speech tag: "(((k ae t) 1) ((s ax) 0))".
Pronunciation parseSyllables(std::string_view text) {
    Pronunciation syllables;
    std::size_t i = 0;
    while ((i = text.find("((", i)) != std::string_view::npos) {
        const std::size_t phonesEnd = text.find(')', i);
        if (phonesEnd == std::string_view::npos) {
            break;
        }
        Syllable syllable;
        for (const auto phone : splitOnWhitespace(text.substr(i + 2, phonesEnd - i - 2))) {
            syllable.phones.emplace_back(phone);
        }
        const std::size_t stressEnd = text.find(')', phonesEnd + 1);
        const auto stress =
            splitOnWhitespace(text.substr(phonesEnd + 1, stressEnd - phonesEnd - 1));
        syllable.stressed = !stress.empty() && stress[0] != "0";
        syllables.push_back(std::move(syllable));
        i = stressEnd;
    }
    return syllables;
}

bool isVowel(const std::string& phone) {
    static const std::set<std::string> VOWELS = {"aa",  "ae", "ah", "ao", "aw", "ax",
                                                 "axr", "ay", "eh", "er", "ey", "ih",
                                                 "ix",  "iy", "ow", "oy", "uh", "uw"};
    return VOWELS.count(phone) > 0;
}

} // namespace

CmuDictionary::CmuDictionary(const std::string& path) {
    forEachLine(readFile(path), [&](std::string_view line) {
        if (line.size() < 4 || line[0] != '(' || line[1] != '"') {
            return;
        }
        const std::size_t quote = line.find('"', 2);
        if (quote == std::string_view::npos) {
            return;
        }
        std::string word(line.substr(2, quote - 2));
        if (entries_.count(word) > 0) {
            return; // a later, alternative pronunciation
        }
        const std::size_t list = line.find('(', quote);
        if (list == std::string_view::npos) {
            return;
        }
        Pronunciation syllables = parseSyllables(line.substr(list + 1));
        if (!syllables.empty()) {
            entries_.emplace(std::move(word), std::move(syllables));
        }
    });
}

const Pronunciation* CmuDictionary::find(const std::string& word) const {
    const auto found = entries_.find(word);
    return found == entries_.end() ? nullptr : &found->second;
}

int vowelSounds(const Pronunciation& pronunciation) {
    int vowels = 0;
    for (const Syllable& syllable : pronunciation) {
        vowels += int(std::count_if(syllable.phones.begin(), syllable.phones.end(), isVowel));
    }
    return std::max(vowels, 1);
}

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
            fromVowel = fromVowel || isVowel(phone);
            if (fromVowel) {
                ending += phone;
                ending += ' ';
            }
        }
    }
    return ending;
}

} // namespace zv::wordbuilder
