/*
 * Picks short, archaic-sounding clauses from authors' texts. Only authors whose share of archaic
 * words reaches the threshold take part; clausesOf splits each text into clauses and phrasesOf
 * filters them. One set shared by all authors keeps a phrase only for the first author who yields
 * it. The requested count is then dealt out one phrase at a time across the authors, and each
 * author's phrases are taken at evenly spaced points of that author's list.
 */
#include "tools/wordbuilder/period_phrases.h"

#include "tools/wordbuilder/text_words.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zv::wordbuilder {

namespace {

const std::set<std::string> ARCHAIC_WORDS = {
    "thou",      "thee",    "thy",      "thine",    "hath",    "doth",    "art",    "ere",
    "wherefore", "prithee", "methinks", "forsooth", "hither",  "whence",  "shalt",  "wilt",
    "dost",      "hast",    "canst",    "thither",  "whither", "yea",     "verily", "saith",
    "didst",     "wouldst", "couldst",  "shouldst", "mayst",   "betwixt", "oft",    "unto"};

constexpr std::size_t FEWEST_WORDS = 2;
constexpr std::size_t MOST_WORDS = 6;
constexpr std::size_t MOST_CHARACTERS = 80;
// An author writes in the old manner when at least this many of every thousand words are
// archaic.
constexpr double ARCHAIC_PER_THOUSAND = 4.0;

std::vector<std::string> lowerWords(const std::string& clause) {
    std::vector<std::string> words;
    forEachLetterRun(clause, [&](const std::string& word) { words.push_back(word); });
    return words;
}

bool isArchaic(const std::string& lowerWord) {
    return ARCHAIC_WORDS.count(lowerWord) > 0;
}

// Gives how many words in a thousand are in the archaic table: 20 archaic words in 5000 give 4.0,
// just enough. An empty text gives 0 and so never qualifies.
double archaicPerThousand(const std::string& text) {
    std::size_t words = 0;
    std::size_t archaic = 0;
    forEachLetterRun(text, [&](const std::string& word) {
        ++words;
        archaic += isArchaic(word) ? 1 : 0;
    });
    return words == 0 ? 0.0 : 1000.0 * double(archaic) / double(words);
}

bool isLettersAndSpaces(const std::string& clause) {
    return std::all_of(clause.begin(), clause.end(), [](char c) {
        return c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Clauses: the text between punctuation marks and line ends, spaces collapsed.
std::vector<std::string> clausesOf(const std::string& text) {
    std::vector<std::string> clauses;
    std::string clause;
    // Drops the trailing space left before a mark and skips clauses that are empty.
    const auto finish = [&] {
        while (!clause.empty() && clause.back() == ' ') {
            clause.pop_back();
        }
        if (!clause.empty()) {
            clauses.push_back(clause);
        }
        clause.clear();
    };
    // A run of spaces and tabs becomes one space, and no clause starts with one. Punctuation, a
    // hyphen, a line feed or any byte of 0x80 or above ends the clause, so a word with a non-ASCII
    // letter splits the text there.
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            if (!clause.empty() && clause.back() != ' ') {
                clause.push_back(' ');
            }
        } else if (std::string_view(".,;:!?()\"\n-").find(c) != std::string_view::npos ||
                   static_cast<unsigned char>(c) >= 0x80) {
            finish();
        } else {
            clause.push_back(c);
        }
    }
    finish();
    return clauses;
}

std::vector<std::string> phrasesOf(const std::string& text, std::set<std::string>& seen,
                                   const std::function<bool(const std::string&)>& isOffensive) {
    std::vector<std::string> phrases;
    for (const std::string& clause : clausesOf(text)) {
        const std::vector<std::string> words = lowerWords(clause);
        // Digits and apostrophes survive the split but fail isLettersAndSpaces here. A clause
        // needs at least one archaic word and no word that isOffensive accepts.
        if (words.size() < FEWEST_WORDS || words.size() > MOST_WORDS ||
            clause.size() > MOST_CHARACTERS || !isLettersAndSpaces(clause) ||
            std::none_of(words.begin(), words.end(), isArchaic) ||
            std::any_of(words.begin(), words.end(), isOffensive)) {
            continue;
        }
        if (std::none_of(clause.begin(), clause.end(),
                         [](char c) { return c >= 'a' && c <= 'z'; })) {
            continue; // a heading in capitals
        }
        // Clauses are compared in lower case, so the same clause in other capitals, from this or a
        // later author, is kept once, in the form first met.
        if (seen.insert(lowerCase(clause)).second) {
            phrases.push_back(clause);
        }
    }
    return phrases;
}

} // namespace

std::vector<std::string> periodPhrases(const std::vector<AuthorText>& authors, std::size_t count,
                                       const std::function<bool(const std::string&)>& isOffensive) {
    std::set<std::string> seen;
    std::vector<std::vector<std::string>> perAuthor;
    for (const AuthorText& author : authors) {
        if (archaicPerThousand(author.text) >= ARCHAIC_PER_THOUSAND) {
            perAuthor.push_back(phrasesOf(author.text, seen, isOffensive));
        }
    }
    // Equal shares, an author with too few phrases leaving the rest to the others.
    std::vector<std::size_t> shares(perAuthor.size(), 0);
    // Each round gives one more phrase to each author who still has one left, in author order,
    // until count is reached. With count 5 and authors holding 1, 10 and 10 phrases, the shares
    // end as 1, 2, 2. A round that gives nothing throws, and count 0 gives nothing.
    for (std::size_t given = 0; given < count;) {
        bool anyGiven = false;
        for (std::size_t a = 0; a < perAuthor.size() && given < count; ++a) {
            if (shares[a] < perAuthor[a].size()) {
                ++shares[a];
                ++given;
                anyGiven = true;
            }
        }
        if (!anyGiven) {
            throw std::runtime_error("the older texts hold too few period phrases");
        }
    }
    std::vector<std::string> phrases;
    for (std::size_t a = 0; a < perAuthor.size(); ++a) {
        for (std::size_t k = 0; k < shares[a]; ++k) {
            // Takes the middle of each of shares[a] equal slices of the list: with 10 phrases and
            // a share of 2, the indices are 10/4 = 2 and 30/4 = 7.
            phrases.push_back(perAuthor[a][(2 * k + 1) * perAuthor[a].size() / (2 * shares[a])]);
        }
    }
    return phrases;
}

} // namespace zv::wordbuilder
