/*
 * Implements plain reference versions of the text commands on top of the engine's countWords,
 * wordAt, countSentences and sentenceAt, calling them once per word or sentence. The three
 * shuffles share snipOrder, so their draws come in the order the indexed versions must match. The
 * statistics clean the text, then strip and lower each of at most 1000 words and count repeats
 * with a pairwise scan. The shredder and the stop-word test count UTF-8 characters through
 * charactersOf.
 */
#include "literal_algorithms.h"

#include "engine/text_model.h"

#include <cstdio>
#include <vector>

namespace zv::literal {

// Entries are compared after lowering both sides, so their case never matters.
const std::vector<std::string> STOP_WORDS = {
    "I",    "the",  "to",   "a",      "as",    "are",  "on",    "then",   "when",  "in",   "was",
    "were", "so",   "us",   "am",     "him",   "if",   "for",   "have",   "had",   "into", "be",
    "you",  "we",   "them", "use",    "make",  "used", "their", "of",     "that",  "at",   "this",
    "his",  "her",  "my",   "our",    "there", "mine", "it",    "always", "about", "with", "all",
    "some", "by",   "like", "and",    "more",  "less", "an",    "been",   "done",  "each", "up",
    "very", "what", "I'd",  "hadn't", "is",    "but",  "can",   "from",   "he",    "not",  "one",
    "or",   "out",  "will", "your",   "she",   "we"};

// The order of n snips: each place in turn takes one of the snips not yet placed, drawn with
// the generator's remainder.
static std::vector<int> snipOrder(RandomGenerator& generator, int n) {
    std::vector<int> order;
    for (int i = 0; i < n; ++i)
        order.push_back(i);
    for (int i = 0; i < n - 1; ++i) {
        // For n = 3 with draws 41 then 18467: j = 41 % 3 = 2 swaps places 0 and 2, giving 2 1 0;
        // then j = 1 + 18467 % 2 = 2 swaps places 1 and 2, giving 2 0 1.
        const int j = i + generator.rand() % (n - i);
        const int placed = order[j];
        order[j] = order[i];
        order[i] = placed;
    }
    return order;
}

// The characters of a UTF-8 word: a character starts at every byte that does not continue one.
static std::vector<std::string> charactersOf(const std::string& word) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < word.size(); ++at) {
        // A byte of the form 10xxxxxx continues the current character. Any other byte starts a new
        // one, and so does a continuation byte at the very start, so a stray continuation byte
        // still counts as a character.
        if (characters.empty() || (static_cast<unsigned char>(word[at]) & 0xC0) != 0x80)
            characters.emplace_back();
        characters.back() += word[at];
    }
    return characters;
}

static std::string lowered(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    return word;
}

// Each mark in turn is looked for once: at the start it drops that character, anywhere else it
// ends the word there.
static std::string stripped(std::string word) {
    // Only the first occurrence of each mark is handled, one mark at a time in the list's order:
    // for "(cats)," the comma cuts to "(cats)", then "(" drops the first character, then ")" cuts
    // to "cats".
    for (const char mark : std::string("\"',.!?-$@()#`:;")) {
        const std::size_t at = word.find(mark);
        if (at == 0)
            word = word.substr(1);
        else if (at != std::string::npos)
            word = word.substr(0, at);
    }
    return word;
}

// Each run of line feeds, carriage returns and tabs becomes one space, or nothing next to a
// space.
static std::string cleaned(const std::string& text) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c != '\n' && c != '\r' && c != '\t') {
            result += c;
            at++;
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && (text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
            at++;
        // A run that touches a space on either side is dropped, so "a \nb" stays "a b" while
        // "a\n\tb" becomes "a b".
        const bool spaceBefore = start > 0 && text[start - 1] == ' ';
        const bool spaceAfter = at < text.size() && text[at] == ' ';
        if (!spaceBefore && !spaceAfter)
            result += ' ';
    }
    return result;
}

static bool isStopWord(const std::string& word) {
    // This counts characters, not bytes, so a one-character word of two bytes is treated as a stop
    // word, just as a one-byte word is.
    if (charactersOf(word).size() < 2)
        return true;
    for (const std::string& entry : STOP_WORDS)
        if (lowered(entry) == lowered(word))
            return true;
    return false;
}

std::string shuffleWords(const std::string& text, int snipSize, RandomGenerator& generator) {
    // The snip count is the word count divided by the snip size, rounded up: 7 words in snips of 3
    // give 3 snips, and no words give 0 snips and no draws.
    int words = countWords(text);
    int n = 0;
    while (words > 0) {
        words -= snipSize;
        ++n;
    }
    const std::vector<int> order = snipOrder(generator, n);
    std::string result;
    for (int i = 0; i < n; ++i) {
        const int start = snipSize * order[i];
        // The last snip still asks wordAt for its full snipSize words, even past the last word of
        // the text.
        std::string snip = wordAt(text, start);
        for (int k = 1; k < snipSize; ++k)
            snip += " " + wordAt(text, start + k);
        result += snip + " ";
    }
    return result;
}

static bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number of sentence pieces, less the last one when all it holds before its "." is
// white space.
static int sentencesTakingPart(const std::string& text) {
    int n = countSentences(text);
    const std::string last = sentenceAt(text, n - 1);
    bool blank = true;
    // The loop stops before the piece's final character, its end mark; a last piece of only white
    // space, or of one character or none, is left out.
    for (std::size_t i = 0; i + 1 < last.size(); ++i)
        if (!isWhite(last[i]))
            blank = false;
    if (blank)
        n = n - 1;
    return n;
}

std::string shuffleSentences(const std::string& text, RandomGenerator& generator) {
    const int n = sentencesTakingPart(text);
    const std::vector<int> order = snipOrder(generator, n);
    std::string result;
    for (int i = 0; i < n; ++i) {
        const std::string piece = sentenceAt(text, order[i]);
        // A space is added between pieces only when the next piece does not already start with
        // white space.
        if (i > 0 && !isWhite(piece[0]))
            result += " ";
        result += piece;
    }
    return result;
}

std::string shuffleInsideSentences(const std::string& text, RandomGenerator& generator) {
    const int n = sentencesTakingPart(text);
    std::string result;
    for (int i = 0; i < n; ++i) {
        const std::string piece = sentenceAt(text, i);
        std::string endMark = ".";
        // The end mark becomes "!" or "?" when that mark appears at an index of at least 1; "?" is
        // tested last, so it wins when both appear.
        if (piece.find('!') != std::string::npos && piece.find('!', 1) != std::string::npos)
            endMark = "!";
        if (piece.find('?') != std::string::npos && piece.find('?', 1) != std::string::npos)
            endMark = "?";
        std::size_t lead = 0;
        // Leading white space stays in place in front of the shuffled words.
        while (isWhite(piece[lead]))
            ++lead;
        // The piece's last character is left out of the words. The trailing space that
        // shuffleWords adds is cut off before the end mark goes on.
        const std::string words = piece.substr(lead, piece.size() - 1 - lead);
        const std::string shuffled = shuffleWords(words, 1, generator);
        result += piece.substr(0, lead) + shuffled.substr(0, shuffled.size() - 1) + endMark;
    }
    return result;
}

std::string wordStatistics(const std::string& original, StatisticsForm form, bool filter) {
    const std::string text = cleaned(original);
    int sample = countWords(text);
    // At most the first 1000 words are sampled. Percentages are shares of that whole sample, so
    // stop words filtered out still count in the denominator.
    if (sample > 1000)
        sample = 1000;
    std::vector<std::string> kept;
    for (int i = 0; i < sample; ++i) {
        std::string word = stripped(wordAt(text, i));
        if (filter && isStopWord(word))
            continue;
        kept.push_back(lowered(word));
    }
    const int k = int(kept.size());
    std::vector<int> counts(k, 1);
    // Each later copy adds one to the first copy's count and sets its own count to 0, so only
    // first occurrences keep a count: for a b a a the counts go 1 1 1 1, then 2 1 0 1, then 3 1 0
    // 0.
    for (int l = 1; l < k; ++l) {
        for (int m = 0; m < l; ++m) {
            if (kept[m] == kept[l]) {
                if (counts[m] != 0)
                    ++counts[m];
                counts[l] = 0;
            }
        }
    }
    std::string result;
    if (form == StatisticsForm::Report)
        result = "<HTML><HEAD></HEAD><BODY><BR><U>WORD / # occurences / % of text sample</U><BR>";
    // Counts are walked from k down, with 0 skipped by the check, so words come out most frequent
    // first and, on equal counts, in order of first appearance; words that stripping left empty
    // are skipped.
    for (int c = k; c >= 0; --c) {
        for (int z = 0; z < k; ++z) {
            if (counts[z] != c || counts[z] <= 0 || kept[z].empty())
                continue;
            if (form == StatisticsForm::WordsOnly) {
                for (int r = 0; r < c; ++r)
                    result += kept[z] + " ";
                continue;
            }
            // For 3 copies in a 4-word sample the share is 0.75, printed as 75.00%.
            const float share = float(counts[z]) / float(sample);
            char percentage[64];
            std::snprintf(percentage, sizeof percentage, "%.2f", double(share * 100.0f));
            result +=
                "<BR>" + kept[z] + " / " + std::to_string(counts[z]) + " / " + percentage + "%";
        }
    }
    if (form == StatisticsForm::Report)
        result += "</BODY></HTML>";
    return result;
}

std::string shredWords(const std::string& text, FragmentType type, int fragmentSize) {
    std::string result;
    for (int i = 0; i < countWords(text); ++i) {
        const std::string word = wordAt(text, i);
        const std::vector<std::string> characters = charactersOf(word);
        const int length = int(characters.size());
        // Words no longer than fragmentSize pass whole. Longer ones keep their first or last
        // fragmentSize characters, so "shredding" with Suffix and 3 gives "ing".
        if (length > fragmentSize) {
            const int first = type == FragmentType::Prefix ? 0 : length - fragmentSize;
            for (int c = first; c < first + fragmentSize; ++c)
                result += characters[c];
        } else {
            result += word;
        }
        result += " ";
    }
    return result;
}

std::string collapseSpaces(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the last space of each run survives, so "a   b" becomes "a b", and a trailing run
        // leaves one space.
        const bool nextIsSpace = i + 1 < text.size() && text[i + 1] == ' ';
        if (!(text[i] == ' ' && nextIsSpace))
            result += text[i];
    }
    return result;
}

} // namespace zv::literal
