/*
 * Splits STOP_WORDS once into a set of lower-cased entries, built on the first call of
 * passesStopWordTest and kept in a static local. The word is then lower-cased the same way and
 * looked up in that set.
 */
#include "engine/stop_words.h"

#include "engine/word_marks.h"
#include "render/utf8.h"

#include <string>
#include <unordered_set>

namespace zv {

const std::string_view STOP_WORDS =
    "I the to a as are on then when in was were so us am him if "
    "for have had into be you we them use make used their of that at "
    "this his her my our there mine it always about with all some by "
    "like and more less an been done each up very what I'd hadn't is "
    "but can from he not one or out will your she we";

namespace {

std::unordered_set<std::string> lowerCaseStopWords() {
    std::unordered_set<std::string> entries;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = STOP_WORDS.find(' ', start);
        // The last entry has no space after it, so find gives npos, and the length npos - start
        // makes substr take the rest. A duplicate such as the second "we" is inserted once.
        entries.insert(lowerCase(STOP_WORDS.substr(start, space - start)));
        if (space == std::string_view::npos)
            return entries;
        start = space + 1;
    }
}

} // namespace

bool passesStopWordTest(std::string_view word) {
    static const std::unordered_set<std::string> entries = lowerCaseStopWords();
    return countCharacters(word) >= 2 && entries.count(lowerCase(word)) == 0;
}

} // namespace zv
