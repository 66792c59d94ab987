/*
 * Lists the words an inflected word may come from by undoing regular English endings, each given
 * as a suffix and what it replaced; possibleBases consults no dictionary, so the caller must
 * filter its output.
 */
#include "tools/wordbuilder/word_bases.h"

#include "tools/wordbuilder/text_words.h"

#include <string_view>

namespace zv::wordbuilder {

const std::vector<Ending> S_ENDINGS = {{"s", ""}, {"es", ""}, {"ies", "y"}};
const std::vector<Ending> ED_ING_ENDINGS = {
    {"ed", ""}, {"ed", "e"}, {"ied", "y"}, {"ing", ""}, {"ing", "e"}};
// Built from the two lists above, which are defined earlier in this file and so are initialised
// before this lambda runs.
const std::vector<Ending> INFLECTION_AND_COMPARISON_ENDINGS = [] {
    std::vector<Ending> endings = S_ENDINGS;
    endings.insert(endings.end(), ED_ING_ENDINGS.begin(), ED_ING_ENDINGS.end());
    endings.insert(
        endings.end(),
        {{"er", ""}, {"er", "e"}, {"ier", "y"}, {"est", ""}, {"est", "e"}, {"iest", "y"}});
    return endings;
}();

namespace {

// English writes -es only after a hissing sound or an o (boxes, wishes, goes; not spic-es).
bool takesEs(const std::string& stem) {
    return endsWith(stem, "s") || endsWith(stem, "x") || endsWith(stem, "z") ||
           endsWith(stem, "ch") || endsWith(stem, "sh") || endsWith(stem, "o");
}

} // namespace

std::vector<std::string> possibleBases(const std::string& word,
                                       const std::vector<Ending>& endings) {
    std::vector<std::string> bases = {word};
    for (const auto& [ending, replacement] : endings) {
        const std::size_t length = std::string_view(ending).size();
        // The stem must keep at least two letters, which also keeps stem[last - 1] in range below.
        if (word.size() <= length + 1 || !endsWith(word, ending)) {
            continue;
        }
        const std::string stem = word.substr(0, word.size() - length);
        if (std::string_view(ending) == "es" && !takesEs(stem)) {
            continue;
        }
        bases.push_back(stem + replacement);
        const std::size_t last = stem.size() - 1;
        // Only for endings that replace nothing: hopped gives hopp and then hop.
        if (*replacement == '\0' && stem[last] == stem[last - 1]) {
            bases.push_back(stem.substr(0, last));
        }
    }
    return bases;
}

} // namespace zv::wordbuilder
