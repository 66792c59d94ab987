#include "tools/wordbuilder/word_list.h"

#include "tools/wordbuilder/random_draw.h"
#include "tools/wordbuilder/rhyme_groups.h"
#include "tools/wordbuilder/syllable_estimate.h"
#include "tools/wordbuilder/synonyms.h"
#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <unordered_set>

namespace zv::wordbuilder {

namespace {

// Single letters name letters, notes and symbols (the e, vitamin b); only a, i and o are words.
bool isSymbolLetter(const std::string& word) {
    return word.size() == 1 && word != "a" && word != "i" && word != "o";
}

// Real words beyond the class tables: WordNet's lemmas (names left out) and irregular forms,
// and the lower-case words of the spelling lists that are no names. The pronouncing dictionary and
// the texts hold surnames and places (barrett, darmstadt) and dialect spellings (tryin): no
// dictionary lists them, so they are no words. Single letters but a, i and o, and vulgar words
// without an innocent sense, stay out.
std::unordered_set<std::string> otherWordForms(const WordSources& sources) {
    std::unordered_set<std::string> words;
    const auto add = [&](const std::string& word) {
        if (isLowerWord(word) && !isSymbolLetter(word) &&
            !sources.offensiveWords().isBanned(word)) {
            words.insert(word);
        }
    };
    for (const PartOfSpeech part : ALL_PARTS_OF_SPEECH) {
        for (const auto& entry : sources.wordnet().lemmas(part)) {
            if (!sources.wordnet().isProperLemma(part, entry.first)) {
                add(entry.first);
            }
        }
        for (const auto& entry : sources.wordnet().exceptions(part)) {
            add(entry.first);
        }
    }
    for (const std::string& word : sources.spellingListWords()) {
        if (!sources.isName(word)) {
            add(word);
        }
    }
    return words;
}

std::vector<std::string> chooseWords(const WordSources& sources, const ClassTables& tables) {
    std::unordered_set<std::string> chosen;
    for (const auto& table : tables.words) {
        chosen.insert(table.begin(), table.end());
    }
    std::vector<std::string> others;
    for (const std::string& word : otherWordForms(sources)) {
        if (chosen.count(word) == 0) {
            others.push_back(word);
        }
    }
    const auto moreCommon = [&](const std::string& a, const std::string& b) {
        return sources.isMoreCommon(a, b);
    };
    const std::size_t wanted = WORD_LIST_SIZE > chosen.size() ? WORD_LIST_SIZE - chosen.size() : 0;
    if (others.size() > wanted) {
        std::nth_element(others.begin(), others.begin() + std::ptrdiff_t(wanted), others.end(),
                         moreCommon);
        others.resize(wanted);
    }
    std::vector<std::string> words(chosen.begin(), chosen.end());
    words.insert(words.end(), others.begin(), others.end());
    std::sort(words.begin(), words.end(), moreCommon);
    return words;
}

void shuffleMostCommon(std::vector<std::string>& words, RandomGenerator& generator) {
    const std::size_t count = std::min(words.size(), SHUFFLED_WORDS);
    for (std::size_t i = count; i > 1; --i) {
        std::swap(words[i - 1], words[drawBelow(generator, i)]);
    }
}

} // namespace

std::vector<WordRow> buildWordList(const WordSources& sources, const ClassTables& tables,
                                   RandomGenerator& generator) {
    std::vector<std::string> words = chooseWords(sources, tables);
    shuffleMostCommon(words, generator);
    const std::vector<int> groups = rhymeGroups(sources.cmu(), words);
    const std::unordered_set<std::string> listed(words.begin(), words.end());
    std::vector<WordRow> rows;
    rows.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        WordRow row;
        row.word = words[i];
        const auto classNumber = tables.classNumbers.find(row.word);
        row.classNumber = classNumber == tables.classNumbers.end() ? -1 : classNumber->second;
        row.synonyms = synonymsField(sources, tables, listed, row.word);
        row.rhymeGroup = groups[i];
        const Pronunciation* pronunciation = sources.cmu().find(row.word);
        row.syllables =
            pronunciation == nullptr ? estimateSyllables(row.word) : vowelSounds(*pronunciation);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace zv::wordbuilder
