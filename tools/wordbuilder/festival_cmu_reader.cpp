/*
 * Reads Festival's syllabified dictionary. festivalEntry splits each line into the word and the
 * rest, only the first pronunciation of a word is kept, and parseSyllables walks the nested lists
 * after the tag, turning each ((phones) stress) group into a Syllable.
 */
#include "tools/wordbuilder/festival_cmu_reader.h"

#include "tools/wordbuilder/festival_lexicon.h"
#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

namespace zv::wordbuilder {

namespace {

// The syllable list after the word and its part-of-speech tag: "(((k ae t) 1) ((s ax) 0))".
Pronunciation parseSyllables(std::string_view text) {
    Pronunciation syllables;
    std::size_t i = 0;
    // For rest " nil (((k ae t) 1)))" the text passed in is "((k ae t) 1)))". "((" opens the
    // syllable, the first ')' ends its phones, the next ')' ends its stress "1", and the search
    // goes on from there.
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
        // Any stress value other than 0 counts as stressed; a missing one counts as unstressed.
        syllable.stressed = !stress.empty() && stress[0] != "0";
        syllables.push_back(std::move(syllable));
        i = stressEnd;
    }
    return syllables;
}

} // namespace

Pronunciations readFestivalCmu(const std::string& path) {
    Pronunciations entries;
    forEachLine(readFile(path), [&](std::string_view line) {
        const std::optional<FestivalEntry> entry = festivalEntry(line);
        if (!entry) {
            return;
        }
        std::string word(entry->word);
        if (entries.count(word) > 0) {
            return; // a later, alternative pronunciation
        }
        const std::size_t list = entry->rest.find('(');
        if (list == std::string_view::npos) {
            return;
        }
        Pronunciation syllables = parseSyllables(entry->rest.substr(list + 1));
        if (!syllables.empty()) {
            entries.emplace(std::move(word), std::move(syllables));
        }
    });
    return entries;
}

} // namespace zv::wordbuilder
