/*
 * Reads lines of the form word: rating into a map, keeping one-digit ratings of words that pass
 * isLowerWord.
 */
#include "tools/wordbuilder/profanity_list.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

namespace zv::wordbuilder {

namespace {

std::string_view trimmed(std::string_view text, std::string_view marks) {
    const std::size_t first = text.find_first_not_of(marks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(marks) - first + 1);
}

} // namespace

ProfanityRatings readProfanityList(const std::string& path) {
    ProfanityRatings ratings;
    forEachLine(readFile(path), [&](std::string_view line) {
        // The last colon splits word from rating. Quotes and spaces are trimmed from the word, and
        // spaces and commas from the rating, so abbo: 1, gives abbo and 1. A two-digit rating is
        // dropped, and a repeated word takes its last rating.
        const std::size_t colon = line.rfind(':');
        if (colon == std::string_view::npos) {
            return;
        }
        const std::string_view word = trimmed(line.substr(0, colon), " '\"");
        const std::string_view rating = trimmed(line.substr(colon + 1), " ,");
        if (isLowerWord(word) && rating.size() == 1 && rating[0] >= '0' && rating[0] <= '9') {
            ratings[std::string(word)] = rating[0] - '0';
        }
    });
    return ratings;
}

} // namespace zv::wordbuilder
