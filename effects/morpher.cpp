#include "effects/morpher.h"

#include "effects/word_replacement_command.h"
#include "engine/stop_words.h"
#include "engine/text_model.h"
#include "engine/word_marks.h"

#include <algorithm>

namespace zv {

namespace {

constexpr char SYNONYM_SEPARATOR = '|';

// Item `item` of the list, counting from 1; the text between two separators, or between an end
// of the list and the nearest separator.
std::string_view synonymAt(std::string_view list, int item) {
    std::size_t start = 0;
    for (int skipped = 1; skipped < item; ++skipped)
        start = list.find(SYNONYM_SEPARATOR, start) + 1;
    const std::size_t end = list.find(SYNONYM_SEPARATOR, start);
    return list.substr(start, end == std::string_view::npos ? end : end - start);
}

std::string_view chooseSynonym(std::string_view list, RandomGenerator& generator) {
    const int items = int(std::count(list.begin(), list.end(), SYNONYM_SEPARATOR)) + 1;
    if (items < 2) {
        generator.rand(); // a single synonym costs its draw all the same
        return list;
    }
    // A draw of 0 is not reduced into the list and takes its first item.
    return synonymAt(list, std::max(generator.drawReduced(items), 1));
}

} // namespace

SynonymLookup synonymLookup(WordDatabase& database) {
    return SynonymLookup(database, "SELECT SYNONYMS FROM wordlist WHERE WORD = ?");
}

std::string morphWord(std::string_view word, SynonymLookup& synonyms, RandomGenerator& generator) {
    WordMarks marks = splitWordMarks(word);
    if (!isPlainWord(marks.core))
        return std::string(word);
    const std::string* list = &synonyms(marks.core);
    bool plural = false;
    if (list->empty()) {
        // The last character goes whatever it is: "walked" is tried again as "walke".
        plural = !marks.core.empty() && marks.core.back() == 's';
        if (!marks.core.empty())
            marks.core.pop_back();
        list = &synonyms(marks.core);
    }
    if (list->empty())
        return std::string(word);
    std::string result = std::move(marks.prefix);
    result += chooseSynonym(*list, generator);
    if (plural)
        result += 's';
    result += marks.suffix;
    return result;
}

std::string morphText(std::string_view text, SynonymLookup& synonyms, RandomGenerator& generator) {
    const TextIndex index(text);
    std::string output;
    output.reserve(text.size() + text.size() / 4);
    for (int i = 0; i < index.wordCount(); ++i) {
        const std::string_view word = index.word(i);
        if (passesStopWordTest(word))
            output += morphWord(word, synonyms, generator);
        else
            output += word;
        output += ' ';
    }
    return output;
}

std::optional<std::string> runMorph(TextArea& area, Dialogs& dialogs, RandomGenerator& generator,
                                    const std::string& databasePath) {
    return runWordReplacement(area, dialogs, databasePath, /*collapsesSpaces=*/false,
                              [&](std::string_view plainText, WordDatabase& database) {
                                  SynonymLookup synonyms = synonymLookup(database);
                                  return morphText(plainText, synonyms, generator);
                              });
}

} // namespace zv
