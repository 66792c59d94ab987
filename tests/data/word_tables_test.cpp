// Checks the word list, syllable counts and class tables of the built words54.db.

#include "db/word_schema.h"
#include "word_database_test_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace zv::test {
namespace {

// The exact row count that both wordlist and syllcounts must have.
constexpr int WORD_LIST_SIZE = 108000;
// The random-word queries take the first match above a draw of at most 32767.
constexpr int HIGHEST_RANDOM_START = 32767;

// getline drops a trailing separator and gives no items for empty text. "a||b" gives "a", "" and
// "b".
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, separator)) {
        items.push_back(item);
    }
    return items;
}

// IDs 1 to the row count without gaps, distinct words of the letters a to z only.
void expectNumberedLowerCaseWords(const std::string& table) {
    SCOPED_TRACE(table);
    // An empty table counts as 0 through firstNumber.
    const int rows = firstNumber("SELECT COUNT(*) FROM " + table);
    EXPECT_EQ(firstNumber("SELECT MIN(ID) FROM " + table), 1);
    EXPECT_EQ(firstNumber("SELECT MAX(ID) FROM " + table), rows);
    EXPECT_EQ(firstNumber("SELECT COUNT(DISTINCT WORD) FROM " + table), rows);
    // GLOB is case-sensitive, so '*[^a-z]*' matches any word with a capital, a digit, a space or
    // any other character outside a to z.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM " + table +
                          " WHERE WORD IS NULL OR WORD = '' OR WORD GLOB '*[^a-z]*'"),
              0);
}

// Each table must be non-empty and must accept a query selecting ID and its listed columns.
TEST(WordTables, EveryTableHasItsColumns) {
    struct Case {
        const char* table;
        const char* columns;
    };
    std::vector<Case> cases = {{"wordlist", "WORD,CLASSNUM,SYNONYMS,RHYMEGROUP"},
                               {"syllcounts", "WORD,SYLLABLECOUNT"},
                               {"authornames", "AUNAME,STARTID,ENDID"},
                               {"authortext", "TEXTSAMPLE"},
                               {"wordbooks", "BOOKNAME,TABLENAME"},
                               {"nonsensewords1", "WORD"},
                               {"zadazovazphrases2", "WORD"}};
    // Every class table from the schema gets a WORD column check as well.
    for (const WordClassTable& table : WORD_CLASS_TABLES) {
        cases.push_back({table.name, "WORD"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string sql = std::string("SELECT ID,") + c.columns + " FROM " + c.table;
        // LIMIT 1 keeps the check to whether the column list can be selected, without reading the
        // table.
        EXPECT_NO_THROW(builtDatabase().runQuery(sql + " LIMIT 1"));
        EXPECT_GT(firstNumber("SELECT COUNT(*) FROM " + std::string(c.table)), 0);
    }
}

TEST(WordTables, WordListAndSyllableCountsNumberTheSameWords) {
    for (const char* table : {"wordlist", "syllcounts"}) {
        EXPECT_EQ(firstNumber(std::string("SELECT COUNT(*) FROM ") + table), WORD_LIST_SIZE);
        expectNumberedLowerCaseWords(table);
    }
    // The join counts the IDs whose word is the same in both tables. Reaching WORD_LIST_SIZE means
    // every ID pairs the same word in wordlist and syllcounts.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM wordlist JOIN syllcounts ON wordlist.ID = "
                          "syllcounts.ID WHERE wordlist.WORD = syllcounts.WORD"),
              WORD_LIST_SIZE);
}

TEST(WordTables, ClassTablesHoldTheirRowsWithoutGaps) {
    for (const WordClassTable& table : WORD_CLASS_TABLES) {
        SCOPED_TRACE(table.name);
        expectNumberedLowerCaseWords(table.name);
        // The row count must match the rowCount given by the schema.
        EXPECT_EQ(firstNumber(std::string("SELECT COUNT(*) FROM ") + table.name), table.rowCount);
        // Every class word must join a wordlist row whose CLASSNUM lies from 0 to 8, which are the
        // indexes into WORD_CLASS_TABLES.
        EXPECT_EQ(firstNumber(std::string("SELECT COUNT(*) FROM ") + table.name +
                              " JOIN wordlist ON wordlist.WORD = " + table.name +
                              ".WORD WHERE wordlist.CLASSNUM BETWEEN 0 AND 8"),
                  table.rowCount)
            << "every class word is in the word list with a class";
    }
}

TEST(WordTables, SampleWordsHaveTheirClass) {
    const std::pair<const char*, int> cases[] = {
        {"cat", 0},    {"cats", 1},    {"walked", 2},    {"singing", 3}, {"sings", 4},
        {"walk", 5},   {"happily", 6}, {"happiness", 7}, {"happy", 8},   {"house", 0},
        {"houses", 1}, {"went", 2},    {"running", 3},   {"eats", 4},    {"quickly", 6},
        {"beauty", 7}, {"green", 8}};
    // The class number is both the expected CLASSNUM text and the index of the class table.
    // "happily" must read "6" and must appear once in WORD_CLASS_TABLES[6].
    for (const auto& [word, classNumber] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(
            firstField(std::string("SELECT CLASSNUM FROM wordlist WHERE WORD = '") + word + "'"),
            std::to_string(classNumber));
        EXPECT_EQ(firstNumber(std::string("SELECT COUNT(*) FROM ") +
                              WORD_CLASS_TABLES[std::size_t(classNumber)].name + " WHERE WORD = '" +
                              word + "'"),
                  1);
    }
}

// Webster's lists of inflected forms hold misprints (imp. & p. p. {Disapointed}, {Covered} for
// coveted, {Grqatulated}): the tables take the real forms instead.
TEST(WordTables, InflectedFormsAreRealNotMisprinted) {
    const std::pair<const char*, int> real[] = {
        {"disappointed", 2}, {"grasped", 2},  {"coveted", 2},    {"stroked", 2},  {"sharpened", 2},
        {"stroking", 3},     {"scorning", 3}, {"cherishing", 3}, {"monarchs", 1}, {"stomachs", 1}};
    // Each correct spelling must be in the table of its class exactly once.
    for (const auto& [word, classNumber] : real) {
        EXPECT_EQ(firstNumber(std::string("SELECT COUNT(*) FROM ") +
                              WORD_CLASS_TABLES[std::size_t(classNumber)].name + " WHERE WORD = '" +
                              word + "'"),
                  1)
            << word;
    }
    // None of these misspellings may appear in the word list.
    for (const char* misprint :
         {"disapointed", "strokeed", "strokeing", "cherising", "calculater", "reneved",
          "grqatulated", "garggled", "armfulus", "universalties"}) {
        EXPECT_EQ(firstNumber(std::string("SELECT COUNT(*) FROM wordlist WHERE WORD = '") +
                              misprint + "'"),
                  0)
            << misprint;
    }
}

// Plurals, simple pasts and -ing forms that only the authors' texts or else the spelling word
// lists attest follow the forms the dictionaries attest, in that order of trust.
TEST(WordTables, FormsOfWiderSourcesFollowTheDictionaries) {
    // byTrust lists a dictionary form, then an authors' text form, then optionally a spelling-list
    // form, and their IDs must rise in that order.
    struct Case {
        int classNumber;
        std::vector<const char*> byTrust; // dictionaries, authors' texts, spelling lists
    };
    const Case cases[] = {{1, {"cats", "endeavours", "tartlets"}},
                          {1, {"houses", "harpooneers", "sahibs"}},
                          {2, {"walked", "despatched"}},
                          {2, {"went", "enquired"}},
                          {3, {"singing", "realising", "chequering"}},
                          {3, {"running", "endeavouring", "unbuttoning"}}};
    for (const Case& c : cases) {
        const std::string table = WORD_CLASS_TABLES[std::size_t(c.classNumber)].name;
        // Starting at 0, the first word needs an ID of at least 1. A missing word reads as 0 and
        // fails.
        int previousId = 0;
        for (const char* word : c.byTrust) {
            SCOPED_TRACE(word);
            const int id = firstNumber("SELECT ID FROM " + table + " WHERE WORD = '" + word + "'");
            // IDs must strictly increase: 12, 4000, 9000 passes, while 12, 9000, 4000 fails at the
            // third word.
            EXPECT_GT(id, previousId);
            previousId = id;
            EXPECT_EQ(firstField(std::string("SELECT CLASSNUM FROM wordlist WHERE WORD = '") +
                                 word + "'"),
                      std::to_string(c.classNumber));
        }
    }
}

// Webster's "Lives, n.; pl. of {Life}" names a singular: no plural.
TEST(WordTables, SingularsOfWebstersPluralEntriesAreNoPlurals) {
    // None of these singulars may be in the plural table.
    for (const char* singular : {"life", "wolf", "woman", "child", "self", "radius"}) {
        EXPECT_EQ(firstNumber(std::string("SELECT COUNT(*) FROM pluralnouns WHERE WORD = '") +
                              singular + "'"),
                  0)
            << singular;
    }
}

// Each common word must sit at an ID from 1 to HIGHEST_RANDOM_START + 1, within reach of a random
// draw.
TEST(WordTables, CommonWordsComeFirstInShuffledOrder) {
    for (const char* word : {"the", "and", "love", "house", "cat", "night"}) {
        SCOPED_TRACE(word);
        const int id =
            firstNumber(std::string("SELECT ID FROM wordlist WHERE WORD = '") + word + "'");
        EXPECT_GE(id, 1);
        EXPECT_LE(id, HIGHEST_RANDOM_START + 1);
    }
    // "the" not at ID 1 is taken as a sign that the common words are not in frequency order.
    EXPECT_NE(firstField("SELECT WORD FROM wordlist WHERE ID = 1"), "the")
        << "the most common words are shuffled, not sorted";
}

TEST(WordTables, SyllableCountsFollowPronunciations) {
    // impel and antler are known to the 0.7b dictionary only; 0.4 gives luckiest two syllables.
    const std::pair<const char*, int> cases[] = {
        {"banana", 3}, {"strength", 1}, {"cat", 1},    {"happiness", 3}, {"poetry", 3},
        {"the", 1},    {"impel", 2},    {"antler", 2}, {"luckiest", 3}};
    for (const auto& [word, syllables] : cases) {
        EXPECT_EQ(firstNumber(std::string("SELECT SYLLABLECOUNT FROM syllcounts WHERE WORD = '") +
                              word + "'"),
                  syllables)
            << word;
    }
    // Every word must have at least one syllable.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM syllcounts WHERE SYLLABLECOUNT < 1"), 0);
}

TEST(WordTables, RhymingWordsShareAGroup) {
    const auto group = [](const std::string& word) {
        // A word with no row reads as group 0, so the EXPECT_GT below also catches a missing word.
        return firstNumber("SELECT RHYMEGROUP FROM wordlist WHERE WORD = '" + word + "'");
    };
    const std::pair<const char*, const char*> rhymes[] = {
        {"cat", "hat"}, {"night", "light"}, {"love", "above"}, {"day", "away"}};
    for (const auto& [a, b] : rhymes) {
        EXPECT_GT(group(a), 0) << a;
        // The two words of each rhyme pair must share a group.
        EXPECT_EQ(group(a), group(b)) << a << " / " << b;
    }
    EXPECT_NE(group("cat"), group("night"));
    // The inner query lists every positive group with fewer than two words, and the outer count of
    // these must be 0.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM (SELECT RHYMEGROUP FROM wordlist WHERE RHYMEGROUP "
                          "> 0 GROUP BY RHYMEGROUP HAVING COUNT(*) < 2)"),
              0)
        << "a group holds at least two words";
}

// For 1 to 5 syllables, some rhymable word must lie above HIGHEST_RANDOM_START, so even the
// highest draw finds a match. firstField gives "" when no row is found.
TEST(WordTables, RandomWordQueriesFindWordsAboveTheHighestStart) {
    for (int syllables = 1; syllables <= 5; ++syllables) {
        EXPECT_NE(firstField("SELECT syllcounts.WORD,wordlist.RHYMEGROUP FROM syllcounts LEFT JOIN "
                             "wordlist ON syllcounts.ID = wordlist.ID WHERE syllcounts.ID > " +
                             std::to_string(HIGHEST_RANDOM_START) +
                             " AND syllcounts.SYLLABLECOUNT = " + std::to_string(syllables) +
                             " AND wordlist.RHYMEGROUP > 0 LIMIT 1"),
                  "")
            << syllables << " syllables";
    }
}

TEST(WordTables, SynonymsAreWordsJoinedByBars) {
    // Splits the synonym field on '|'. A missing word gives an empty list.
    const auto synonyms = [](const std::string& word) {
        return split(firstField("SELECT SYNONYMS FROM wordlist WHERE WORD = '" + word + "'"), '|');
    };
    const std::pair<const char*, const char*> cases[] = {
        {"glad", "happy"}, {"big", "large"}, {"sings", "chants"}, {"ran", "escaped"}};
    for (const auto& [word, synonym] : cases) {
        const auto items = synonyms(word);
        EXPECT_NE(std::find(items.begin(), items.end(), synonym), items.end())
            << word << " has " << synonym;
    }
    // Rejects any field with a character other than a to z or a bar, an empty item, a leading or
    // trailing bar, or the word as its own synonym. Wrapping the field in bars lets "big" with
    // "large|big" match '%|big|%'.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM wordlist WHERE SYNONYMS GLOB '*[^a-z|]*' OR "
                          "SYNONYMS LIKE '%||%' OR SYNONYMS LIKE '|%' OR SYNONYMS LIKE '%|' OR "
                          "'|' || SYNONYMS || '|' LIKE '%|' || WORD || '|%'"),
              0);
    // The length difference counts the bars: 11 bars mean 12 items, so more than 11 fails.
    EXPECT_EQ(firstNumber("SELECT COUNT(*) FROM wordlist WHERE LENGTH(SYNONYMS) - "
                          "LENGTH(REPLACE(SYNONYMS, '|', '')) > 11"),
              0)
        << "at most twelve synonyms";
}

} // namespace
} // namespace zv::test
