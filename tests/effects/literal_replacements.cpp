/*
 * Reproduces the morph and swap replacements the plain way, as a reference for the effects
 * library: each word is fetched by its position in the text, looked up with a freshly built query
 * and replaced using draws from the caller's generator. morph keeps every word and replaces those
 * that pass the stop word test; swap handles at most 600 words, reuses the output word for a
 * repeat and collapses doubled spaces.
 */
#include "literal_replacements.h"

#include "db/query_first_field.h"
#include "engine/stop_words.h"
#include "engine/text_model.h"
#include "engine/word_marks.h"

#include <cstdlib>
#include <vector>

namespace zv::literal {

namespace {

const char* const CLASS_TABLES[] = {"nouns",    "pluralnouns",  "verbspast",
                                    "verbsing", "verbspresent", "verbs",
                                    "adverbs",  "abstracts",    "adjectives"};
// Modulus for the ID drawn in each class table, at the same index as its name in CLASS_TABLES.
const int CLASS_COUNTS[] = {31021, 25711, 8959, 8460, 5947, 5905, 4708, 2833, 14478};

std::string lookUp(WordDatabase& database, const std::string& column, const std::string& core) {
    return queryFirstField(database,
                           "SELECT " + column + " FROM wordlist" + " WHERE WORD = '" + core + "'");
}

std::string collapse(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' '))
            result += text[i];
    return result;
}

} // namespace

std::string morphWord(const std::string& word, WordDatabase& database, RandomGenerator& generator) {
    const WordMarks marks = splitWordMarks(word);
    std::string core = marks.core;
    if (!isPlainWord(core))
        return word;
    std::string synonyms = lookUp(database, "SYNONYMS", core);
    bool plural = false;
    if (synonyms.empty()) {
        if (!core.empty() && core[core.size() - 1] == 's')
            plural = true;
        // The last character is dropped whether or not it was an s, so walked is tried as walke;
        // an empty core stays empty.
        core = core.substr(0, core.empty() ? 0 : core.size() - 1);
        synonyms = lookUp(database, "SYNONYMS", core);
    }
    if (synonyms.empty())
        return word;
    std::vector<std::string> items(1);
    for (char c : synonyms) {
        if (c == '|')
            items.emplace_back();
        else
            items.back() += c;
    }
    const int n = int(items.size());
    // The draw is taken before the item count is checked, so a single synonym also costs one draw.
    int r = generator.rand();
    std::string synonym;
    if (n < 2) {
        synonym = synonyms;
    } else {
        while (r > 500000)
            r -= 500000;
        // Brings r into 1..n while keeping 0: seeded with 1 the first draw is 41, and for three
        // items 41 falls to 2, choosing the second item; 0 picks the first.
        while (r > n)
            r -= n;
        synonym = items[r == 0 ? 0 : r - 1];
    }
    if (plural)
        synonym += "s";
    return marks.prefix + synonym + marks.suffix;
}

std::string morph(const std::string& text, WordDatabase& database, RandomGenerator& generator) {
    std::string output;
    const int count = countWords(text);
    for (int i = 0; i < count; ++i) {
        const std::string word = wordAt(text, i);
        if (passesStopWordTest(word))
            output += morphWord(word, database, generator) + " ";
        else
            output += word + " ";
    }
    return output;
}

std::string swapWord(const std::string& word, WordDatabase& database, RandomGenerator& generator) {
    const WordMarks marks = splitWordMarks(word);
    // A core that is not a plain word comes back without its marks.
    if (!isPlainWord(marks.core))
        return marks.core;
    const std::string classText = lookUp(database, "CLASSNUM", marks.core);
    if (classText.empty())
        return word;
    const int k = std::atoi(classText.c_str());
    if (k < 0 || k > 8)
        return word;
    // An ID with no row gives empty text, so only the marks remain.
    const int r = generator.rand() % CLASS_COUNTS[k];
    const std::string newWord =
        queryFirstField(database, std::string("SELECT WORD FROM ") + CLASS_TABLES[k] +
                                      " WHERE ID = " + std::to_string(r));
    return marks.prefix + newWord + marks.suffix;
}

std::string swap(const std::string& text, WordDatabase& database, RandomGenerator& generator) {
    int count = countWords(text);
    if (count > 600)
        count = 600;
    std::vector<std::string> words;
    std::string output;
    for (int i = 0; i < count; ++i) {
        words.push_back(wordAt(text, i));
        const std::string& word = words[std::size_t(i)];
        if (passesStopWordTest(word)) {
            int found = -1;
            // The loop keeps the last earlier match, and its index is then read as a word position
            // in the output, which replacements of several words shift.
            for (int j = 0; j < i; ++j)
                if (words[std::size_t(j)] == word)
                    found = j;
            if (found >= 0)
                output += wordAt(output, found) + " ";
            else
                output += swapWord(word, database, generator) + " ";
        } else {
            output += word + " ";
        }
    }
    // Words past the first 600 are copied unchanged.
    for (int i = count; i < countWords(text); ++i)
        output += wordAt(text, i) + " ";
    // collapse drops each space that another space follows, so a run of spaces becomes one.
    return collapse(output);
}

} // namespace zv::literal
