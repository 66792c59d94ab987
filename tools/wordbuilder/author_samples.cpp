/*
 * Cuts authors' texts into sentence-sized passages and deals each author a share of them as
 * samples. wordsOf turns a text into words, each marked when it opens a paragraph; finalMark,
 * endsSentence and endsClause judge where a word leaves off. cutPassages walks those words and
 * closes a passage at a paragraph, a sentence end or the length limit. buildAuthorSamples retries
 * cutPassages with ever shorter limits until an author has enough passages, then takes evenly
 * spaced ones and gives each author the next run of ids.
 */
#include "tools/wordbuilder/author_samples.h"

#include "tools/wordbuilder/source_files.h"
#include "tools/wordbuilder/text_words.h"

#include <set>
#include <stdexcept>

namespace zv::wordbuilder {

namespace {

// Passages hold about 5 to 30 words; a short text gets shorter ones so that it still yields
// its share of distinct samples.
constexpr std::size_t LONGEST_PASSAGE = 30;
constexpr std::size_t SHORTEST_PASSAGE = 5;
// Lowest maximum tried; below SHORTEST_PASSAGE the minimum follows the maximum down, so the last
// tries are 4 to 4 words, then 3 to 3.
constexpr std::size_t SHORTEST_IF_SCARCE = 3;

struct TextWord {
    std::string_view text;
    bool startsParagraph = false;
};

std::vector<TextWord> wordsOf(const std::string& text) {
    std::vector<TextWord> words;
    // Starts true so that the first word of the text opens a paragraph.
    bool blankLineSeen = true;
    forEachLine(text, [&](std::string_view line) {
        const auto pieces = splitOnWhitespace(line);
        if (pieces.empty()) {
            blankLineSeen = true;
        }
        for (const auto piece : pieces) {
            words.push_back({piece, blankLineSeen});
            blankLineSeen = false;
        }
    });
    return words;
}

// The word's last character before closing quotes and brackets.
char finalMark(std::string_view word) {
    while (!word.empty() && std::string_view("\"')]").find(word.back()) != std::string_view::npos) {
        word.remove_suffix(1);
    }
    // Each closing curly quote is three bytes. Recursing strips plain marks again, so mixed runs
    // of quotes and brackets are all removed.
    if (endsWith(word, "\xe2\x80\x9d") || endsWith(word, "\xe2\x80\x99")) { // closing curly quotes
        return finalMark(word.substr(0, word.size() - 3));
    }
    return word.empty() ? '\0' : word.back();
}

// "K." or "Mr." ends no sentence.
bool isAbbreviation(std::string_view word) {
    static const std::set<std::string_view> titles = {"Mr.",     "Mrs.", "Dr.",   "St.",  "Mme.",
                                                      "Messrs.", "Jr.",  "Capt.", "Col.", "Rev.",
                                                      "Prof.",   "Gen.", "Lt.",   "Sr."};
    const bool initial = word.size() == 2 && word[0] >= 'A' && word[0] <= 'Z' && word[1] == '.';
    return initial || titles.count(word) > 0;
}

bool endsSentence(std::string_view word) {
    const char mark = finalMark(word);
    return (mark == '.' || mark == '!' || mark == '?') && !isAbbreviation(word);
}

bool endsClause(std::string_view word) {
    const char mark = finalMark(word);
    return endsSentence(word) || mark == ',' || mark == ';' || mark == ':';
}

bool hasLetter(std::string_view word) {
    for (const char c : word) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return true;
        }
    }
    return false;
}

std::string joinWords(const std::vector<TextWord>& words, std::size_t from, std::size_t to) {
    std::string passage;
    for (std::size_t i = from; i < to; ++i) {
        passage += i == from ? "" : " ";
        passage += words[i].text;
    }
    return passage;
}

} // namespace

std::vector<std::string> cutPassages(const std::string& text, std::size_t minWords,
                                     std::size_t maxWords) {
    const std::vector<TextWord> words = wordsOf(text);
    std::vector<std::string> passages;
    std::size_t start = 0;
    std::size_t lastClause = 0; // end (exclusive) of the last clause inside the passage
    // A passage shorter than minWords (a heading) or made mostly of marks and numbers
    // ("* * *") is dropped.
    const auto emit = [&](std::size_t end) {
        std::size_t lettered = 0;
        for (std::size_t i = start; i < end; ++i) {
            lettered += hasLetter(words[i].text) ? 1 : 0;
        }
        // More than half the words must hold a letter: "* * * Chapter" has 1 of 4 and is dropped.
        if (end - start >= minWords && 2 * lettered > end - start) {
            passages.push_back(joinWords(words, start, end));
        }
        // Resetting lastClause to the new start keeps a later clause cut from reaching back before
        // the passage.
        start = end;
        lastClause = end;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The check on start keeps a paragraph that begins right after an emit from producing an
        // empty passage.
        if (words[i].startsParagraph && i > start) {
            emit(i);
        }
        const std::size_t length = i + 1 - start;
        // With minWords 5, "He ran." ends no passage; the sentence runs on into the next one until
        // the passage has five words.
        if (endsSentence(words[i].text) && length >= minWords) {
            emit(i + 1);
        } else if (length >= maxWords) {
            // Cuts at the last clause when that leaves at least minWords, else here. For example,
            // start 0, lastClause 12 and minWords 5 emit words 0 to 11, and words 12 to i begin
            // the next passage.
            emit(lastClause - start >= minWords ? lastClause : i + 1);
        } else if (endsClause(words[i].text)) {
            lastClause = i + 1;
        }
    }
    // Words left after the last cut form a final passage, still subject to the same filters.
    if (start < words.size()) {
        emit(words.size());
    }
    return passages;
}

std::vector<AuthorSamples> buildAuthorSamples(const std::vector<AuthorText>& authors, int total) {
    if (authors.empty()) {
        throw std::runtime_error("the corpus lists no authors");
    }
    std::vector<AuthorSamples> result;
    const int count = int(authors.size());
    int nextId = 1;
    for (int a = 0; a < count; ++a) {
        // The remainder goes to the first authors: total 10 over 3 authors gives shares 4, 3, 3.
        const int share = total / count + (a < total % count ? 1 : 0);
        std::vector<std::string> passages;
        for (std::size_t longest = LONGEST_PASSAGE; longest >= SHORTEST_IF_SCARCE; --longest) {
            const std::size_t shortest = std::min(longest, SHORTEST_PASSAGE);
            passages = cutPassages(authors[std::size_t(a)].text, shortest, longest);
            if (passages.size() >= std::size_t(share)) {
                break;
            }
        }
        if (passages.size() < std::size_t(share)) {
            throw std::runtime_error("the text of " + authors[std::size_t(a)].name +
                                     " is too short for its samples");
        }
        // Ids run on from author to author: shares 4 and 3 give ranges 0 to 4 and 4 to 7.
        AuthorSamples samples{authors[std::size_t(a)].name, nextId - 1, nextId - 1 + share, {}};
        for (int k = 0; k < share; ++k) {
            // Spreads picks over the whole text: 100 passages and a share of 4 take indexes 0, 25,
            // 50 and 75. They stay distinct because there are at least as many passages as the
            // share.
            const std::size_t pick = std::size_t(k) * passages.size() / std::size_t(share);
            samples.samples.push_back(passages[pick]);
        }
        nextId += share;
        result.push_back(std::move(samples));
    }
    return result;
}

} // namespace zv::wordbuilder
