/*
 * Counts word frequencies over the first STATISTICS_SAMPLE_SIZE words of a text and renders them
 * as an HTML report or as a repeated word list. The text is cleaned, cut to its leading words and
 * indexed. Each sample word is stripped of punctuation, optionally filtered, lower-cased and
 * tallied in order of first appearance, and the rows are then sorted by count. runWordStatistics
 * runs this through the text command with a minimum-text check and without finishing the edit.
 */
#include "engine/word_statistics.h"

#include "engine/stop_words.h"
#include "engine/text_command.h"
#include "engine/text_model.h"
#include "engine/word_marks.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace zv {

namespace {

struct WordCount {
    std::string word;
    int count;
};

// The kept words of the sample, each distinct word once in order of first appearance.
std::vector<WordCount> countWordsOfSample(const TextIndex& index, int sampleSize, bool filter) {
    // counts keeps the order of first appearance, and firstOccurrence maps a lower-cased word to
    // its row in counts, so a repeat finds its row without a scan.
    std::vector<WordCount> counts;
    std::unordered_map<std::string, std::size_t> firstOccurrence;
    for (int i = 0; i < sampleSize; ++i) {
        const std::string word = stripPunctuation(index.word(i));
        // The stop-word test sees the stripped word before it is lower-cased.
        if (filter && !passesStopWordTest(word))
            continue;
        std::string kept = lowerCase(word);
        // try_emplace stores the would-be row only for a new word and otherwise yields the
        // existing row, so "The" and later "the" both land in one row with count 2.
        const auto [found, isNew] = firstOccurrence.try_emplace(kept, counts.size());
        if (isNew)
            counts.push_back({std::move(kept), 1});
        else
            ++counts[found->second].count;
    }
    return counts;
}

std::string formatPercentage(int count, int sampleSize) {
    // The share is taken of the whole sample, skipped words included: a count of 3 in a sample of
    // 1000 gives "0.30".
    const float percentage = float(count) / float(sampleSize) * 100.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(percentage));
    return text;
}

} // namespace

std::string wordStatistics(std::string_view text, StatisticsForm form, bool filter) {
    // Cleaned first, so that a line break separates the words of the sample as a space does.
    const std::string cleaned = cleanText(text);
    const TextIndex index(leadingWords(cleaned, STATISTICS_SAMPLE_SIZE));
    // A short text indexes fewer words than the cap, so the sample is the smaller of the two.
    const int sampleSize = std::min(index.wordCount(), STATISTICS_SAMPLE_SIZE);
    std::vector<WordCount> rows = countWordsOfSample(index, sampleSize, filter);
    // A word made only of strip marks, such as a lone ".", strips to an empty row and is dropped
    // here, though it still counts toward the sample size.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const WordCount& row) { return row.word.empty(); }),
               rows.end());
    // The sort is stable, so equal counts keep their order of first appearance.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WordCount& a, const WordCount& b) { return a.count > b.count; });

    std::string result;
    if (form == StatisticsForm::WordsOnly) {
        for (const WordCount& row : rows)
            for (int k = 0; k < row.count; ++k)
                result += row.word + ' ';
        return result;
    }
    result = "<HTML><HEAD></HEAD><BODY><BR><U>WORD / # occurences / % of text sample</U><BR>";
    for (const WordCount& row : rows)
        result += "<BR>" + row.word + " / " + std::to_string(row.count) + " / " +
                  formatPercentage(row.count, sampleSize) + "%";
    result += "</BODY></HTML>";
    return result;
}

std::optional<std::string> runWordStatistics(TextArea& area, Dialogs& dialogs, StatisticsForm form,
                                             bool filter) {
    TextCommandFrame frame;
    frame.checksMinimumText = true;
    frame.finishEdit = FinishEditOrder::Never;
    return runTextCommand(area, dialogs, frame, [&](std::string_view plainText) {
        return wordStatistics(plainText, form, filter);
    });
}

} // namespace zv
