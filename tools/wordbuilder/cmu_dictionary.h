#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace zv::wordbuilder {

// One syllable of a pronunciation: its phones (lower case, without stress marks, the unstressed
// ah written ax) and whether it carries stress.
struct Syllable {
    std::vector<std::string> phones;
    bool stressed = false;
};
using Pronunciation = std::vector<Syllable>;

// Word -> its first pronunciation, as one version of the dictionary gives it.
using Pronunciations = std::unordered_map<std::string, Pronunciation>;

// The CMU pronouncing dictionary, merged from the versions on hand.
class CmuDictionary {
  public:
    // Adds the words this dictionary lacks: the version added first decides a pronunciation.
    void addMissingWords(Pronunciations words);

    // Null when the dictionary lacks the word.
    const Pronunciation* find(const std::string& word) const;
    const Pronunciations& entries() const { return entries_; }

  private:
    Pronunciations entries_;
};

bool isVowelPhone(const std::string& phone);

// The number of vowel sounds: the word's syllables (at least 1).
int vowelSounds(const Pronunciation& pronunciation);

// The sounds from the vowel of the last stressed syllable (the last syllable when none is
// stressed) to the end, stress ignored: two words rhyme when these agree.
std::string rhymeEnding(const Pronunciation& pronunciation);

} // namespace zv::wordbuilder
