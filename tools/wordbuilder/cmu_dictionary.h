#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace zv::wordbuilder {

// One syllable of a pronunciation: its phones and whether it carries stress.
struct Syllable {
    std::vector<std::string> phones;
    bool stressed = false;
};
using Pronunciation = std::vector<Syllable>;

// The CMU pronouncing dictionary in Festival's syllabified form, lines such as
//   ("cat" nil (((k ae t) 1)))
// Only the first pronunciation of each word is kept.
class CmuDictionary {
  public:
    explicit CmuDictionary(const std::string& path);

    // Null when the dictionary lacks the word.
    const Pronunciation* find(const std::string& word) const;
    const std::unordered_map<std::string, Pronunciation>& entries() const { return entries_; }

  private:
    std::unordered_map<std::string, Pronunciation> entries_;
};

// The number of vowel sounds: the word's syllables (at least 1).
int vowelSounds(const Pronunciation& pronunciation);

// The sounds from the vowel of the last stressed syllable (the last syllable when none is
// stressed) to the end, stress ignored: two words rhyme when these agree.
std::string rhymeEnding(const Pronunciation& pronunciation);

} // namespace zv::wordbuilder
