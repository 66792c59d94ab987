#include "tools/wordbuilder/function_words.h"

#include <algorithm>
#include <iterator>

namespace zv::wordbuilder {

namespace {

// The Penn Treebank's closed word classes. Interjections are left out: the lexicon gives the
// likeliness of a word within its tag, and a word that stands once for the few interjections
// (man, true) looks likelier there than among the many nouns or adjectives.
const char* const FUNCTION_TAGS[] = {"cc",  "cd", "dt", "ex",  "in", "md", "pdt",
                                     "prp", "rp", "to", "wdt", "wp", "wrb"};

// Archaic pronouns and verb forms, which the modern lexicon lacks.
const char* const ARCHAIC_FUNCTION_WORDS[] = {
    "thou",     "thee",   "thy",     "thine",  "ye",      "thyself",   "ere",     "hath",
    "doth",     "dost",   "hast",    "shalt",  "wilt",    "canst",     "couldst", "wouldst",
    "shouldst", "whence", "whither", "hither", "thither", "wherefore", "unto",    "nay"};

} // namespace

bool isFunctionWord(const PosLexicon& lexicon, const std::string& word) {
    const auto is = [&](const char* listed) { return word == listed; };
    if (std::any_of(std::begin(ARCHAIC_FUNCTION_WORDS), std::end(ARCHAIC_FUNCTION_WORDS), is)) {
        return true;
    }
    const std::string_view tag = lexicon.likeliestTag(word);
    return std::any_of(std::begin(FUNCTION_TAGS), std::end(FUNCTION_TAGS),
                       [&](const char* closed) { return tag == closed; });
}

} // namespace zv::wordbuilder
