#include "effects/morpher.h"

#include "db/word_numbering.h"
#include "effects/word_replacement_command.h"
#include "engine/stop_words.h"
#include "engine/word_marks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

namespace {

constexpr char SYNONYM_SEPARATOR = '|';

// What becomes of a word of the text, the same wherever it stands: the synonyms one is drawn
// from (none: the word stays as it is), and the marks and the plural "s" put around it.
struct WordPlan {
    std::size_t marks = 0;        // where its prefix, then its suffix, stand in the pieces
    std::size_t firstSynonym = 0; // in the plans' list of synonyms
    int synonymCount = 0;
    std::uint8_t prefixSize = 0; // each strip mark is split off at most once
    std::uint8_t suffixSize = 0;
    bool plural = false;
    // Every lookup it took is remembered; one that failed is asked again next time.
    bool settled = true;
};

// A lookup's answer: the synonyms of a key, and whether they are kept for its next lookup.
struct Found {
    const std::string* synonyms;
    bool remembered;
};

// The plans of a text's words and the pieces they are put together from, side by side: the
// marks around each word, and each list of synonyms split into its items once.
class WordPlans {
  public:
    // The plan of a plain word between `prefix` and `suffix`: the synonyms of its core
    // (lookUp(false)), or else those of the core without its last character (lookUp(true)),
    // the last character whatever it is ("walked" is tried again as "walke"), and an "s" put
    // back on the synonym when that character was one.
    template <class LookUp>
    WordPlan plan(std::string_view prefix, std::string_view suffix, bool coreEndsInS,
                  LookUp lookUp) {
        WordPlan plan;
        Found found = lookUp(false);
        plan.settled = found.remembered;
        if (found.synonyms->empty()) {
            plan.plural = coreEndsInS;
            found = lookUp(true);
            plan.settled = plan.settled && found.remembered;
        }
        if (!found.synonyms->empty()) {
            plan.marks = pieces_.size();
            plan.prefixSize = std::uint8_t(prefix.size());
            plan.suffixSize = std::uint8_t(suffix.size());
            pieces_ += prefix;
            pieces_ += suffix;
            plan.firstSynonym = synonyms_.size();
            plan.synonymCount = addSynonyms(*found.synonyms);
        }
        return plan;
    }

    // The plan of a word as it stands in the text, its lookups asked of `synonyms`.
    WordPlan plan(std::string_view word, SynonymLookup& synonyms) {
        const WordMarks marks = splitWordMarks(word);
        if (!isPlainWord(marks.core))
            return {};
        const std::string& core = marks.core;
        return plan(marks.prefix, marks.suffix, endsInS(core), [&](bool shorter) {
            const std::string key(shorter ? withoutLastCharacter(core) : core);
            return Found{&synonyms(key), synonyms.remembers(key)};
        });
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
        const Span& item = synonyms_[plan.firstSynonym + chooseItem(plan.synonymCount, generator)];
        out += pieces.substr(item.start, item.size);
        if (plan.plural)
            out += 's';
        out += pieces.substr(plan.marks + plan.prefixSize, plan.suffixSize);
    }

    static bool endsInS(std::string_view core) { return !core.empty() && core.back() == 's'; }

    static std::string_view withoutLastCharacter(std::string_view core) {
        return core.substr(0, core.empty() ? 0 : core.size() - 1);
    }

  private:
    struct Span {
        std::size_t start;
        std::size_t size;
    };

    // Keeps the items of the list (the texts between its separators); how many there are.
    int addSynonyms(std::string_view list) {
        const std::size_t start = pieces_.size();
        pieces_ += list;
        for (std::size_t from = start, items = 1;; ++items) {
            const std::size_t end = pieces_.find(SYNONYM_SEPARATOR, from);
            const std::size_t stop = end == std::string::npos ? pieces_.size() : end;
            synonyms_.push_back(Span{from, stop - from});
            if (end == std::string::npos)
                return int(items);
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

    std::string pieces_;
    std::vector<Span> synonyms_;
};

// A distinct word of the text that asks the database: its marks and the keys of its lookups,
// gathered before the first is asked.
struct PlainWord {
    std::uint32_t number;
    std::uint32_t core;
    std::uint32_t shorterCore;
    std::size_t marks; // its prefix, then its suffix, in the marks of all
    std::uint8_t prefixSize;
    std::uint8_t suffixSize;
    bool coreEndsInS;
};

// The plan of every distinct word of the text, by number.
std::vector<WordPlan> planWords(const WordNumbering& words, WordPlans& plans,
                                SynonymLookup& synonyms) {
    std::vector<PlainWord> plainWords;
    std::string allMarks;
    WordNumbering keys;
    for (std::uint32_t number = 0; number < words.size(); ++number) {
        const std::string_view word = words.text(number);
        if (!passesStopWordTest(word))
            continue;
        const WordMarks marks = splitWordMarks(word);
        if (!isPlainWord(marks.core))
            continue;
        plainWords.push_back(PlainWord{number, keys.number(marks.core),
                                       keys.number(WordPlans::withoutLastCharacter(marks.core)),
                                       allMarks.size(), std::uint8_t(marks.prefix.size()),
                                       std::uint8_t(marks.suffix.size()),
                                       WordPlans::endsInS(marks.core)});
        allMarks += marks.prefix;
        allMarks += marks.suffix;
    }
    // Tens of thousands of keys are read from the table at once, a few asked one by one.
    const std::optional<std::vector<std::string>> answers = synonyms.answersAtOnce(keys);
    const auto lookUp = [&](std::uint32_t key) {
        if (answers)
            return Found{&(*answers)[key], true};
        const std::string text(keys.text(key));
        return Found{&synonyms(text), synonyms.remembers(text)};
    };
    std::vector<WordPlan> planOf(words.size());
    const std::string_view marks = allMarks;
    for (const PlainWord& word : plainWords)
        planOf[word.number] = plans.plan(
            marks.substr(word.marks, word.prefixSize),
            marks.substr(word.marks + word.prefixSize, word.suffixSize), word.coreEndsInS,
            [&](bool shorter) { return lookUp(shorter ? word.shorterCore : word.core); });
    return planOf;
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
    const std::vector<std::uint32_t> numbers = words.numberFields(text, ' '); // at each place
    WordPlans plans;
    std::vector<WordPlan> planOf = planWords(words, plans, synonyms);

    std::string output;
    output.reserve(text.size() + text.size() / 4);
    std::uint32_t firstUnseen = 0;
    for (const std::uint32_t number : numbers) {
        // The word as it stands at this place: the same bytes as its first place.
        const std::string_view word = words.text(number);
        WordPlan& plan = planOf[number];
        if (number == firstUnseen) {
            ++firstUnseen;
        } else if (!plan.settled) {
            // A lookup that failed at the word's first place is asked again at the next.
            plan = plans.plan(word, synonyms);
        }
        plans.append(output, word, plan, generator);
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
