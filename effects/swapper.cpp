#include "effects/swapper.h"

#include "db/word_schema.h"
#include "effects/word_replacement_command.h"
#include "engine/stop_words.h"
#include "engine/text_model.h"
#include "engine/word_marks.h"

#include <charconv>
#include <unordered_map>

namespace zv {

namespace {

// The class table a CLASSNUM names, or nothing when the text is not a number from 0 to 8.
std::optional<int> classNumberOf(std::string_view text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0 ||
        number >= WORD_CLASS_COUNT)
        return std::nullopt;
    return number;
}

// The output as it is built, with the places of its spaces, so that word j of it is had at once.
class SwappedWords {
  public:
    explicit SwappedWords(std::size_t expectedSize) { text_.reserve(expectedSize); }

    // Appends the piece and the space that follows it.
    void append(std::string_view piece) {
        const std::size_t start = text_.size();
        text_ += piece;
        text_ += ' ';
        for (std::size_t at = text_.find(' ', start); at != std::string::npos;
             at = text_.find(' ', at + 1))
            spaces_.push_back(at);
    }

    // Word j of the output so far; it has at least j + 1 spaces when j is an earlier position.
    std::string word(int j) const {
        const std::size_t start = j == 0 ? 0 : spaces_[std::size_t(j) - 1] + 1;
        return text_.substr(start, spaces_[std::size_t(j)] - start);
    }

    std::string take() { return std::move(text_); }

  private:
    std::string text_;
    std::vector<std::size_t> spaces_;
};

} // namespace

SwapLookups::SwapLookups(WordDatabase& database)
    : wordClass(database, "SELECT CLASSNUM FROM wordlist WHERE WORD = ?") {
    for (const WordClassTable& table : WORD_CLASS_TABLES)
        classWords.emplace_back(database,
                                std::string("SELECT WORD FROM ") + table.name + " WHERE ID = ?");
}

std::string swapWord(std::string_view word, SwapLookups& lookups, RandomGenerator& generator) {
    const WordMarks marks = splitWordMarks(word);
    if (!isPlainWord(marks.core))
        return marks.core;
    const std::optional<int> classNumber = classNumberOf(lookups.wordClass(marks.core));
    if (!classNumber)
        return std::string(word);
    const int id = generator.drawRemainder(WORD_CLASS_TABLES[std::size_t(*classNumber)].rowCount);
    return marks.prefix + lookups.classWords[std::size_t(*classNumber)](id) + marks.suffix;
}

std::string swapText(std::string_view text, SwapLookups& lookups, RandomGenerator& generator) {
    const std::string_view reached = leadingWords(text, MAX_SWAP_WORDS);
    const TextIndex index(reached);
    const int count = std::min(index.wordCount(), MAX_SWAP_WORDS);
    SwappedWords output(index.text().size() + std::size_t(count));
    std::unordered_map<std::string_view, int> lastPosition;
    for (int i = 0; i < count; ++i) {
        const std::string_view word = index.word(i);
        if (!passesStopWordTest(word)) {
            output.append(word);
        } else if (const auto earlier = lastPosition.find(word); earlier != lastPosition.end()) {
            output.append(output.word(earlier->second));
        } else {
            output.append(swapWord(word, lookups, generator));
        }
        lastPosition[word] = i;
    }
    std::string swapped = output.take();
    // The words past the limit, joined by single spaces as they stand, each followed by one.
    if (reached.size() < text.size()) {
        swapped += text.substr(reached.size() + 1);
        swapped += ' ';
    }
    return swapped;
}

std::optional<std::string> runSwap(TextArea& area, Dialogs& dialogs, RandomGenerator& generator,
                                   const std::string& databasePath) {
    return runWordReplacement(area, dialogs, databasePath, /*collapsesSpaces=*/true,
                              [&](std::string_view plainText, WordDatabase& database) {
                                  SwapLookups lookups(database);
                                  return swapText(plainText, lookups, generator);
                              });
}

} // namespace zv
