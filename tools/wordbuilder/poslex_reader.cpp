/*
 * Loads a part-of-speech lexicon into a map from each word that passes isLowerWord to its tags and
 * their log probabilities. Only words with at least one usable tag are stored, so every stored tag
 * map is non-empty. Each query looks the word up and compares a tag's value with the word's
 * greatest one.
 */
#include "tools/wordbuilder/poslex_reader.h"

#include "tools/wordbuilder/festival_lexicon.h"
#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

#include <algorithm>

namespace zv::wordbuilder {

namespace {

// Log probabilities this far below the likeliest tag's mark a rare or mistaken tagging.
constexpr double USUAL_TAG_MARGIN = 7.5;

// Returns -1e9 only for an empty map, which the constructor never stores.
double likeliest(const PosLexicon::Tags& tags) {
    double best = -1e9;
    for (const auto& tag : tags) {
        best = std::max(best, tag.second);
    }
    return best;
}

} // namespace

PosLexicon::PosLexicon(const std::string& path) {
    forEachLine(readFile(path), [&](std::string_view line) {
        const std::optional<FestivalEntry> entry = festivalEntry(line);
        if (!entry) {
            return;
        }
        const std::string word(entry->word);
        if (!isLowerWord(word)) {
            return;
        }
        const std::string_view pairs = entry->rest;
        Tags tags;
        // Each "(tag logprob)" pair stands in its own parentheses.
        for (std::size_t open = pairs.find('('); open != std::string_view::npos;
             open = pairs.find('(', open + 1)) {
            const std::size_t space = pairs.find(' ', open);
            const std::size_t close = pairs.find(')', open);
            if (space == std::string_view::npos || close == std::string_view::npos ||
                space == open + 1 || close < space) {
                continue;
            }
            const std::string tag(pairs.substr(open + 1, space - open - 1));
            // Proper-noun tags say nothing of the common word (cat is a stock symbol too).
            if (isLowerWord(tag) && tag != "nnp" && tag != "nnps") {
                // A repeated tag keeps its last value; a number that stod cannot read throws.
                tags[tag] = std::stod(std::string(pairs.substr(space + 1, close - space - 1)));
            }
        }
        if (!tags.empty()) {
            // emplace keeps the first entry of a word that is listed twice.
            tags_.emplace(word, std::move(tags));
        }
    });
}

bool PosLexicon::hasTag(const std::string& word, const std::string& tag) const {
    const auto found = tags_.find(word);
    return found != tags_.end() && found->second.count(tag) > 0;
}

bool PosLexicon::isUsualTag(const std::string& word, const std::string& tag) const {
    const auto found = tags_.find(word);
    if (found == tags_.end()) {
        return false;
    }
    const auto probability = found->second.find(tag);
    // For example, with the likeliest tag at -3.0, a tag at -10.0 is usual and one at -11.0 is
    // not.
    return probability != found->second.end() &&
           probability->second >= likeliest(found->second) - USUAL_TAG_MARGIN;
}

std::string_view PosLexicon::likeliestTag(const std::string& word) const {
    const auto found = tags_.find(word);
    if (found == tags_.end()) {
        return {};
    }
    const double best = likeliest(found->second);
    // The map runs in tag order, so among tied tags the alphabetically first one is returned; the
    // view points into the lexicon's own key.
    for (const auto& [tag, probability] : found->second) {
        if (probability == best) {
            return tag;
        }
    }
    return {};
}

bool PosLexicon::isLikeliestTag(const std::string& word, const std::string& tag) const {
    const auto found = tags_.find(word);
    if (found == tags_.end()) {
        return false;
    }
    const auto probability = found->second.find(tag);
    return probability != found->second.end() && probability->second == likeliest(found->second);
}

} // namespace zv::wordbuilder
