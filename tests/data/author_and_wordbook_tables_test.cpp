// Checks the author samples and the shipped wordbooks of the built words54.db.

#include "db/word_schema.h"
#include "word_database_test_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zv::test {
namespace {

// The display names of authors.tsv (first column), in its order.
std::vector<std::string> corpusAuthorNames() {
    // A missing file leaves the stream failed, so the loop never runs and the list comes back
    // empty.
    std::ifstream tsv(std::string(ZV_CORPUS_DIR) + "/authors.tsv");
    std::vector<std::string> names;
    std::string line;
    // The first line is the header and is skipped.
    std::getline(tsv, line); // header
    while (std::getline(tsv, line)) {
        if (!line.empty()) {
            // Blank lines are skipped. The name is everything before the first tab, or the whole
            // line when there is no tab, because find gives npos.
            names.push_back(line.substr(0, line.find('\t')));
        }
    }
    return names;
}

// Stream extraction splits on any run of whitespace, so no word is empty and an empty text gives
// no words.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

TEST(AuthorTables, NamesAreTheCorpusNamesByteForByte) {
    const std::vector<std::string> names = corpusAuthorNames();
    ASSERT_EQ(names.size(), 49u);
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM authornames"), 49);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(firstField("SELECT AUNAME FROM authornames WHERE ID = " + std::to_string(i + 1)),
                  names[i]);
    }
    // These spellings keep their odd commas and trailing space, and each must match exactly one
    // row.
    for (const char* name : {"Kafka,Franz ", "Poe, Edgar Allan", "Bible,The", "cooking recipes"}) {
        EXPECT_EQ(firstNumber(std::string("SELECT COUNT(*) FROM authornames WHERE AUNAME = '") +
                              name + "'"),
                  1)
            << '"' << name << '"';
    }
}

// The author fill draws STARTID + 1 to ENDID: together the ranges must cover every sample
// once, each author's share about equal.
TEST(AuthorTables, RangesCoverEverySampleOnce) {
    // A count equal to the largest ID fits IDs running from 1 to N with no gaps.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM authortext"), AUTHOR_TEXT_ROW_COUNT);
    EXPECT_EQ(firstNumber("SELECT MAX(ID) FROM authortext"), AUTHOR_TEXT_ROW_COUNT);
    WordTable ranges =
        builtDatabase().loadTable("SELECT STARTID,ENDID FROM authornames ORDER BY ID");
    // The ranges are half-open, and the first must start at 0. For example, STARTID 0 and ENDID 12
    // cover IDs 1 to 12, so the next author must start at 12.
    int reached = 0;
    // These start at the extremes, so the first row replaces both.
    int smallest = AUTHOR_TEXT_ROW_COUNT;
    int largest = 0;
    for (int row = 0; row < ranges.rowCount(); ++row) {
        ranges.selectRow(row);
        const int start = std::stoi(ranges.textField(0));
        const int end = std::stoi(ranges.textField(1));
        EXPECT_EQ(start, reached) << "row " << row + 1;
        EXPECT_GT(end, start);
        smallest = std::min(smallest, end - start);
        largest = std::max(largest, end - start);
        reached = end;
    }
    EXPECT_EQ(reached, AUTHOR_TEXT_ROW_COUNT);
    // Shares differ by at most one sample, as when N samples are dealt out evenly over the
    // authors.
    EXPECT_LE(largest - smallest, 1);
}

TEST(AuthorTables, SamplesAreShortPassagesOnOneLine) {
    WordTable samples = builtDatabase().loadTable("SELECT TEXTSAMPLE FROM authortext");
    ASSERT_EQ(samples.rowCount(), AUTHOR_TEXT_ROW_COUNT);
    std::size_t outOfBounds = 0;
    for (int row = 0; row < samples.rowCount(); ++row) {
        samples.selectRow(row);
        const std::string sample = samples.textField(0);
        const std::size_t words = wordsOf(sample).size();
        // Samples under 3 or over 30 words are counted rather than each failing, so one check
        // reports the total.
        outOfBounds += words < 3 || words > 30 ? 1 : 0;
        EXPECT_EQ(sample.find_first_of("\r\n"), std::string::npos) << sample;
    }
    EXPECT_EQ(outOfBounds, 0u);
    // The integer division truncates. For example, 990 distinct samples out of 1000 give 99 and
    // pass, while 989 give 98 and fail.
    EXPECT_EQ(firstNumber("SELECT COUNT(DISTINCT TEXTSAMPLE) * 100 / COUNT(*) FROM authortext") >=
                  99,
              true)
        << "samples are distinct passages";
}

TEST(AuthorTables, SamplesRunFromBeginningToEndOfEachText) {
    // Aesop's first sample opens the fables; the Bible's first opens Genesis.
    EXPECT_NE(firstField("SELECT TEXTSAMPLE FROM authortext WHERE ID = 1").find("Wolf"),
              std::string::npos);
    const int bibleStart =
        firstNumber("SELECT STARTID FROM authornames WHERE AUNAME = 'Bible,The'");
    // Under the half-open ranges, the Bible's first sample has ID STARTID + 1.
    EXPECT_NE(
        firstField("SELECT TEXTSAMPLE FROM authortext WHERE ID = " + std::to_string(bibleStart + 1))
            .find("beginning"),
        std::string::npos);
}

TEST(WordbookTables, CatalogueNamesTheTwoShippedWordbooks) {
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM wordbooks"), 2);
    // Catalogue row i + 1 must describe SHIPPED_WORDBOOKS[i], and the table name read back is then
    // queried directly.
    for (std::size_t i = 0; i < SHIPPED_WORDBOOKS.size(); ++i) {
        const std::string id = std::to_string(i + 1);
        EXPECT_EQ(firstField("SELECT BOOKNAME FROM wordbooks WHERE ID = " + id),
                  SHIPPED_WORDBOOKS[i].bookName);
        EXPECT_EQ(firstField("SELECT TABLENAME FROM wordbooks WHERE ID = " + id),
                  SHIPPED_WORDBOOKS[i].tableName);
        const std::string table = SHIPPED_WORDBOOKS[i].tableName;
        // The row count, largest ID and distinct words all equal rowCount, so IDs have no gaps and
        // no word repeats.
        EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM " + table), SHIPPED_WORDBOOKS[i].rowCount);
        EXPECT_EQ(firstNumber("SELECT MAX(ID) FROM " + table), SHIPPED_WORDBOOKS[i].rowCount);
        EXPECT_EQ(firstNumber("SELECT COUNT(DISTINCT WORD) FROM " + table),
                  SHIPPED_WORDBOOKS[i].rowCount);
    }
}

TEST(WordbookTables, NonsenseWordsAreInventedWords) {
    // The GLOB matches any word holding a character outside a to z, so a zero count means 4 to 10
    // lowercase letters only.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM nonsensewords1 WHERE LENGTH(WORD) < 4 OR "
                          "LENGTH(WORD) > 10 OR WORD GLOB '*[^a-z]*'"),
              0);
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM nonsensewords1 JOIN wordlist ON "
                          "wordlist.WORD = nonsensewords1.WORD"),
              0)
        << "no nonsense word is a real word";
    // "y" counts as a vowel here.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM nonsensewords1 WHERE WORD NOT GLOB '*[aeiouy]*'"),
              0)
        << "every nonsense word can be spoken";
}

TEST(WordbookTables, PhrasesAreShortAndOfTheirPeriod) {
    const std::set<std::string> archaic = {
        "thou",      "thee",    "thy",      "thine",    "hath",    "doth",    "art",    "ere",
        "wherefore", "prithee", "methinks", "forsooth", "hither",  "whence",  "shalt",  "wilt",
        "dost",      "hast",    "canst",    "thither",  "whither", "yea",     "verily", "saith",
        "didst",     "wouldst", "couldst",  "shouldst", "mayst",   "betwixt", "oft",    "unto"};
    WordTable phrases = builtDatabase().loadTable("SELECT WORD FROM zadazovazphrases2");
    ASSERT_EQ(phrases.rowCount(), SHIPPED_WORDBOOKS[1].rowCount);
    for (int row = 0; row < phrases.rowCount(); ++row) {
        phrases.selectRow(row);
        const std::string phrase = phrases.textField(0);
        const std::vector<std::string> words = wordsOf(phrase);
        EXPECT_GE(words.size(), 2u) << phrase;
        EXPECT_LE(words.size(), 6u) << phrase;
        EXPECT_LE(phrase.size(), 80u) << phrase;
        EXPECT_EQ(phrase.find('\''), std::string::npos) << phrase;
        // Each word is lowercased on a copy before lookup. Punctuation is not stripped, so "thee,"
        // does not match "thee".
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](std::string word) {
            std::transform(word.begin(), word.end(), word.begin(), ::tolower);
            return archaic.count(word) > 0;
        })) << phrase;
    }
}

} // namespace
} // namespace zv::test
