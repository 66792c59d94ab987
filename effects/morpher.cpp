#include "effects/morpher.h"

#include "effects/word_replacement_command.h"
#include "engine/stop_words.h"
#include "engine/text_model.h"
#include "engine/word_marks.h"

#include <algorithm>
#include <optional>
#include <utility>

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

// What becomes of a word of the text, the same wherever it stands: the synonyms one is drawn
// from (none: the word stays as it is), and the marks and the plural "s" put around it.
struct WordPlan {
    const std::string* synonyms = nullptr;
    std::string prefix;
    std::string suffix;
    bool plural = false;
    // Every lookup it took is remembered; one that failed is asked again next time.
    bool settled = true;
};

WordPlan planFor(std::string_view word, SynonymLookup& synonyms) {
    WordMarks marks = splitWordMarks(word);
    if (!isPlainWord(marks.core))
        return {};
    WordPlan plan;
    const std::string* list = &synonyms(marks.core);
    plan.settled = synonyms.remembers(marks.core);
    if (list->empty()) {
        // The last character goes whatever it is: "walked" is tried again as "walke".
        plan.plural = !marks.core.empty() && marks.core.back() == 's';
        if (!marks.core.empty())
            marks.core.pop_back();
        list = &synonyms(marks.core);
        plan.settled = plan.settled && synonyms.remembers(marks.core);
    }
    if (!list->empty()) {
        plan.synonyms = list;
        plan.prefix = std::move(marks.prefix);
        plan.suffix = std::move(marks.suffix);
    }
    return plan;
}

void appendMorphed(std::string& out, std::string_view word, const WordPlan& plan,
                   RandomGenerator& generator) {
    if (!plan.synonyms) {
        out += word;
        return;
    }
    out += plan.prefix;
    out += chooseSynonym(*plan.synonyms, generator);
    if (plan.plural)
        out += 's';
    out += plan.suffix;
}

} // namespace

SynonymLookup synonymLookup(WordDatabase& database) {
    return SynonymLookup(database, "SELECT SYNONYMS FROM wordlist WHERE WORD = ?");
}

std::string morphWord(std::string_view word, SynonymLookup& synonyms, RandomGenerator& generator) {
    std::string result;
    appendMorphed(result, word, planFor(word, synonyms), generator);
    return result;
}

std::string morphText(std::string_view text, SynonymLookup& synonyms, RandomGenerator& generator) {
    const TextIndex index(text);
    // A long text repeats its words: each is split, tested and looked up once, and only the
    // draws are made at every place.
    FlatHashMap<std::string_view, WordPlan> plans;
    std::string output;
    output.reserve(text.size() + text.size() / 4);
    for (int i = 0; i < index.wordCount(); ++i) {
        const std::string_view word = index.word(i);
        const WordPlan* plan = plans.find(word);
        std::optional<WordPlan> unsettled;
        if (!plan) {
            WordPlan made = passesStopWordTest(word) ? planFor(word, synonyms) : WordPlan{};
            plan = made.settled ? &plans.insert(word, std::move(made))
                                : &unsettled.emplace(std::move(made));
        }
        appendMorphed(output, word, *plan, generator);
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
