#pragma once

#include "tools/wordbuilder/profanity_list.h"
#include "tools/wordbuilder/wordnet_reader.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace zv::wordbuilder {

// Slurs and vulgar words: none may reach a user's text through a Swap, a fill, a synonym, an
// invented word or a period phrase.
class OffensiveWords {
  public:
    OffensiveWords(const WordNet& wordnet, const ProfanityRatings& ratings);

    // A slur or a word whose common use is vulgar, or an inflection of one (fucks, cocks).
    bool isVulgar(const std::string& word) const;
    // A vulgar word without a common innocent sense (cock the bird stays, fuck does not): the
    // word list leaves it out too.
    bool isBanned(const std::string& word) const;
    // Whether a banned word, or one of four letters or more inside them, makes up the letters:
    // a synonym must not read as one (diddlyshit).
    bool holdsBannedWord(const std::string& letters) const;
    // The same for any vulgar word of four letters or more: an invented word must not read as
    // one (cockwad).
    bool holdsVulgarWord(const std::string& letters) const;
    // A sense filed under a usage domain of vulgarism, obscenity, ethnic slur or disparagement,
    // or one whose definition calls it an offensive term.
    static bool isOffensiveSense(const WordNet& wordnet, const Synset& sense);

  private:
    const WordNet& wordnet_;
    std::unordered_set<std::string> vulgar_;
    // The vulgar word that the word is a regular form of (fucks, cocks: fuck, cock); empty when
    // none. Only words that have such forms count: a plural of a noun, a form of a verb, of
    // WordNet or of the own lists (cunning is no form of cunn, pudding none of the noun pud);
    // a verb WordNet's concordance shows in innocent use gives innocent forms (nipping,
    // tinkering, cocking the head).
    std::string vulgarBase(const std::string& word) const;
    static bool isOwnWord(const std::string& word);
    bool hasInnocentVerbUse(const std::string& verb) const;
    // Words of four letters or more to find inside others, by their first four letters.
    struct InnerWords {
        std::unordered_set<std::string_view> words;
        std::unordered_set<std::string_view> beginnings;
        std::size_t longest = 0;

        void add(std::string_view word);
        bool standInside(std::string_view letters) const;
    };

    // The banned words that are words of WordNet or of the own list (not the list's spellings
    // such as cunn or shav, which stand inside cunning and shave).
    InnerWords banned_; // views of vulgar_
    InnerWords vulgarInside_;
};

} // namespace zv::wordbuilder
