/*
 * Turns the JSON dictionary into syllabified pronunciations line by line, without a general JSON
 * parser. Each line must hold a quoted word, a colon and a quoted phone string, and any other line
 * is skipped. The phone string then goes through syllablesOfArpabet, which groups each vowel with
 * the consonants collected before it.
 */
#include "tools/wordbuilder/cmu_json_reader.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

#include <optional>
#include <utility>

namespace zv::wordbuilder {

namespace {

// The quoted string that starts at text[at] and the position after its closing quote. The
// dictionary's words and phones hold no escapes; a string with one is no entry of ours.
std::optional<std::pair<std::string_view, std::size_t>> quoted(std::string_view text,
                                                               std::size_t at) {
    if (at >= text.size() || text[at] != '"') {
        return std::nullopt;
    }
    const std::size_t end = text.find('"', at + 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view inside = text.substr(at + 1, end - at - 1);
    if (inside.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::make_pair(inside, end + 1);
}

std::size_t skipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    return at;
}

} // namespace

Pronunciation syllablesOfArpabet(std::string_view phones) {
    Pronunciation syllables;
    std::vector<std::string> consonants;
    for (const std::string_view piece : splitOnWhitespace(phones)) {
        std::string phone = lowerCase(piece);
        // A trailing digit marks a vowel; any phone without one is held back until the next vowel
        // takes it in front.
        const char stress = phone.back();
        if (stress < '0' || stress > '9') {
            consonants.push_back(std::move(phone));
            continue;
        }
        phone.pop_back();
        if (phone == "ah" && stress == '0') {
            phone = "ax"; // the unstressed schwa, as the 0.4 dictionary writes it
        }
        Syllable syllable;
        syllable.phones = std::move(consonants);
        syllable.phones.push_back(std::move(phone));
        syllable.stressed = stress != '0';
        syllables.push_back(std::move(syllable));
        consonants.clear();
    }
    // Consonants left after the last vowel join the final syllable, so "K AE1 T" gives one
    // stressed syllable k ae t. Input with no vowel at all becomes a single unstressed syllable of
    // consonants.
    if (!consonants.empty()) {
        if (syllables.empty()) {
            syllables.emplace_back();
        }
        auto& last = syllables.back().phones;
        last.insert(last.end(), consonants.begin(), consonants.end());
    }
    return syllables;
}

Pronunciations readCmuJson(const std::string& path) {
    Pronunciations entries;
    forEachLine(readFile(path), [&](std::string_view line) {
        const auto word = quoted(line, skipSpaces(line, 0));
        if (!word || word->first.empty() || word->first.back() == ')') {
            return; // not an entry, or an alternative pronunciation
        }
        // Spaces or tabs may stand on either side of the colon, as in "banana": "B AH0 N AE1 N
        // AH0".
        const std::size_t colon = skipSpaces(line, word->second);
        if (colon >= line.size() || line[colon] != ':') {
            return;
        }
        const auto phones = quoted(line, skipSpaces(line, colon + 1));
        if (!phones) {
            return;
        }
        Pronunciation syllables = syllablesOfArpabet(phones->first);
        // A phone string with no pieces yields no syllables and so no entry. Emplace keeps the
        // first entry if a word appears twice.
        if (!syllables.empty()) {
            entries.emplace(std::string(word->first), std::move(syllables));
        }
    });
    return entries;
}

} // namespace zv::wordbuilder
