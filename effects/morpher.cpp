#include "effects/morpher.h"

#include "db/word_numbering.h"
#include "effects/word_replacement_command.h"
#include "engine/stop_words.h"
#include "engine/word_marks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zv {

namespace {

constexpr char SYNONYM_SEPARATOR = '|';

// What becomes of a word of the text, the same wherever it stands: the synonyms one is drawn
// from (none: the word stays as it is), and the marks and the plural "s" put around it.
struct WordPlan {
    std::size_t marks = 0;        // where its prefix, then its suffix, stand in the pieces
    std::size_t firstSynonym = 0; // in the plans' synonym list
    int synonymCount = 0;
    std::uint8_t prefixSize = 0; // each strip mark is split off at most once
    std::uint8_t suffixSize = 0;
    bool plural = false;
    // Every lookup it took is remembered; one that failed is asked again next time.
    bool settled = true;
};

// The plans of a text's words and the pieces they are put together from, side by side: the
// marks around each word, and each list of synonyms split into its items once.
class WordPlans {
  public:
    // The plan of a word whose marks are split off.
    WordPlan plan(WordMarks marks, SynonymLookup& synonyms) {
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
            plan.marks = pieces_.size();
            plan.prefixSize = std::uint8_t(marks.prefix.size());
            plan.suffixSize = std::uint8_t(marks.suffix.size());
            pieces_ += marks.prefix;
            pieces_ += marks.suffix;
            plan.firstSynonym = synonyms_.size();
            plan.synonymCount = addSynonyms(*list);
        }
        return plan;
    }

    WordPlan plan(std::string_view word, SynonymLookup& synonyms) {
        return plan(splitWordMarks(word), synonyms);
    }

    // The word as its plan makes it; one draw when it has synonyms.
    void append(std::string& out, std::string_view word, const WordPlan& plan,
                RandomGenerator& generator) const {
        if (plan.synonymCount == 0) {
            out += word;
            return;
        }
        const std::string_view pieces = pieces_;
        out += pieces.substr(plan.marks, plan.prefixSize);
        out += synonym(plan.firstSynonym + chooseItem(plan.synonymCount, generator));
        if (plan.plural)
            out += 's';
        out += pieces.substr(plan.marks + plan.prefixSize, plan.suffixSize);
    }

  private:
    struct Span {
        std::size_t start;
        std::size_t size;
    };

    // The items of the list (the texts between its separators); how many there are.
    int addSynonyms(std::string_view list) {
        const std::size_t start = pieces_.size();
        pieces_ += list;
        int items = 0;
        for (std::size_t from = start;; ++items) {
            const std::size_t end = pieces_.find(SYNONYM_SEPARATOR, from);
            const std::size_t stop = end == std::string::npos ? pieces_.size() : end;
            synonyms_.push_back(Span{from, stop - from});
            if (end == std::string::npos)
                return items + 1;
            from = end + 1;
        }
    }

    // A list of one item costs its draw all the same; a draw of 0 is not reduced into the list
    // and takes its first item.
    static int chooseItem(int items, RandomGenerator& generator) {
        if (items < 2) {
            generator.rand();
            return 0;
        }
        return std::max(generator.drawReduced(items), 1) - 1;
    }

    std::string_view synonym(std::size_t item) const {
        return std::string_view(pieces_).substr(synonyms_[item].start, synonyms_[item].size);
    }

    std::string pieces_;
    std::vector<Span> synonyms_;
};

// Calls `visit` with every word of the text, the fields between single spaces, in order.
template <class Visit> void forEachWord(std::string_view text, Visit visit) {
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(' ', start);
        visit(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

} // namespace

SynonymLookup synonymLookup(WordDatabase& database) {
    return SynonymLookup(database, KeyedColumn{"wordlist", "WORD", "SYNONYMS"});
}

std::string morphWord(std::string_view word, SynonymLookup& synonyms, RandomGenerator& generator) {
    WordPlans plans;
    std::string result;
    plans.append(result, word, plans.plan(word, synonyms), generator);
    return result;
}

std::string morphText(std::string_view text, SynonymLookup& synonyms, RandomGenerator& generator) {
    // A long text repeats its words: each distinct word is split, tested and looked up once, and
    // only the draws are made at every place.
    WordNumbering words;
    std::vector<std::uint32_t> numbers; // of the word at each place
    // Prose has a space every five or six bytes; room reserved and never used is never touched.
    numbers.reserve(text.size() / 4);
    forEachWord(text, [&](std::string_view word) { numbers.push_back(words.number(word)); });

    // The lookups the words will ask, known before the first is asked: many of them are read
    // from the table at once.
    std::vector<std::optional<WordMarks>> marks(words.size());
    WordNumbering keys;
    for (std::uint32_t number = 0; number < words.size(); ++number) {
        const std::string_view word = words.text(number);
        if (!passesStopWordTest(word))
            continue;
        const std::string& core = marks[number].emplace(splitWordMarks(word)).core;
        if (isPlainWord(core)) {
            keys.number(core);
            keys.number(std::string_view(core).substr(0, core.empty() ? 0 : core.size() - 1));
        }
    }
    synonyms.learn(std::move(keys));
    WordPlans plans;
    std::vector<WordPlan> planOf(words.size());
    for (std::uint32_t number = 0; number < words.size(); ++number)
        if (marks[number])
            planOf[number] = plans.plan(std::move(*marks[number]), synonyms);
    marks = {};

    std::string output;
    output.reserve(text.size() + text.size() / 4);
    std::uint32_t firstUnseen = 0;
    auto number = numbers.begin();
    forEachWord(text, [&](std::string_view word) {
        WordPlan& plan = planOf[*number];
        if (*number++ == firstUnseen) {
            ++firstUnseen;
        } else if (!plan.settled) {
            // A lookup that failed at the word's first place is asked again at the next.
            plan = plans.plan(word, synonyms);
        }
        plans.append(output, word, plan, generator);
        output += ' ';
    });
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
