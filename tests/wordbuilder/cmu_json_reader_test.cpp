/*
 * Tests reading the JSON pronunciation list and merging it with the Festival lexicon. readCmuJson
 * turns each word line of NEWER into syllables whose phones are spelled as the Festival lexicon
 * spells them, so rhymeEnding and vowelSounds treat both sources alike. With addMissingWords, the
 * source added first decides a word, and a later source only fills gaps.
 */
#include "tools/wordbuilder/cmu_dictionary.h"
#include "tools/wordbuilder/cmu_json_reader.h"
#include "tools/wordbuilder/festival_cmu_reader.h"

#include "fixture_files.h"

#include <gtest/gtest.h>

namespace zv::wordbuilder {
namespace {

// The package's index.json: one entry a line, alternatives under "word(1)".
const char* const NEWER = R"json({
  "a": "AH0",
  "a(1)" : "EY1",
                  "a's" : "EY1 Z",
                  "banana" : "B AH0 N AE1 N AH0",
                  "cheung" : "CH Y UW1 NG",
                  "impel" : "IH2 M P EH1 L",
                  "luckiest" : "L AH1 K IY0 AH0 S T",
                  "hmm" : "HH M",
                  "broken" : "B R OW1 K
                             "nation" : "N EY1 SH AH0 N"
}
)json";

// Holds 'luckiest' with two syllables against three in NEWER, 'zebra', which NEWER lacks, and
// 'nation', which both have.
const char* const OLDER = R"(MNCL
("luckiest" nil (((l ax) 0) ((k iy s t) 1)))
("nation" nil (((n ey) 1) ((sh ax n) 0)))
("zebra" nil (((z iy) 1) ((b r ax) 0)))
)";

// Flattens syllables into one phone list, so spellings can be compared wherever the syllable
// boundaries fall.
std::vector<std::string> phonesOf(const Pronunciation& pronunciation) {
    std::vector<std::string> phones;
    for (const Syllable& syllable : pronunciation) {
        phones.insert(phones.end(), syllable.phones.begin(), syllable.phones.end());
    }
    return phones;
}

class CmuJsonReaderTest : public ::testing::Test {
  protected:
    test::FixtureFile newerFile{"cmu.json", NEWER};
    test::FixtureFile olderFile{"cmu.out", OLDER};
    // Parsed from newerFile, which is declared before it and so already written.
    Pronunciations newer = readCmuJson(newerFile.path());
};

// Of the ten entry lines, 'a(1)' is an alternative and 'broken' lacks its closing quote, which
// leaves eight words. The 'nation' line right after 'broken' is still read as an entry.
TEST_F(CmuJsonReaderTest, KeepsTheFirstPronunciationOfEveryEntryLine) {
    EXPECT_EQ(newer.size(), 8u) << "a, a's, banana, cheung, impel, luckiest, hmm, nation";
    ASSERT_EQ(newer.count("a"), 1u);
    EXPECT_FALSE(newer.at("a").front().stressed) << "the first entry, not the letter name";
    EXPECT_EQ(newer.count("a(1)"), 0u);
    EXPECT_EQ(newer.count("broken"), 0u) << "a line without its closing quote is no entry";
}

// Phones are lowercased without their stress digits. Unstressed AH0 becomes 'ax', while stressed
// AH1 in 'luckiest' stays 'ah'.
TEST_F(CmuJsonReaderTest, PhonesTakeTheOlderVersionsForm) {
    EXPECT_EQ(phonesOf(newer.at("banana")),
              (std::vector<std::string>{"b", "ax", "n", "ae", "n", "ax"}));
    EXPECT_EQ(phonesOf(newer.at("luckiest")),
              (std::vector<std::string>{"l", "ah", "k", "iy", "ax", "s", "t"}))
        << "only the unstressed ah is the schwa ax";
    EXPECT_EQ(rhymeEnding(newer.at("nation")), "ey sh ax n ");
}

// The consonants before a vowel open its syllable, and trailing consonants stay with the last one,
// so 'cheung' is a single syllable ending 'uw ng '. 'hmm' has no vowel, yet it is expected to
// count as one sound with an empty ending.
TEST_F(CmuJsonReaderTest, SyllablesAreTheVowelsWithTheConsonantsBefore) {
    struct Case {
        const char* word;
        int syllables;
        const char* ending;
    };
    const Case cases[] = {{"banana", 3, "ae n ax "},
                          {"impel", 2, "eh l "},
                          {"luckiest", 3, "ah k iy ax s t "},
                          {"cheung", 1, "uw ng "},
                          {"hmm", 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(vowelSounds(newer.at(c.word)), c.syllables);
        EXPECT_EQ(rhymeEnding(newer.at(c.word)), c.ending);
    }
    EXPECT_EQ(newer.at("impel").size(), 2u);
    // IH2 carries only the digit 2, so this checks that 2 sets the stressed flag as 1 does.
    EXPECT_TRUE(newer.at("impel").front().stressed) << "secondary stress counts as stress";
}

// NEWER is added first, so its three-syllable 'luckiest' is kept over the two syllables in OLDER.
// 'zebra' comes only from OLDER. 'nation' must give the same rhyme whichever reader produced it.
TEST_F(CmuJsonReaderTest, NewerVersionDecidesAndOlderAddsWhatItLacks) {
    CmuDictionary cmu;
    cmu.addMissingWords(newer);
    cmu.addMissingWords(readFestivalCmu(olderFile.path()));
    ASSERT_NE(cmu.find("luckiest"), nullptr);
    EXPECT_EQ(vowelSounds(*cmu.find("luckiest")), 3) << "0.4 has two syllables";
    ASSERT_NE(cmu.find("zebra"), nullptr);
    EXPECT_EQ(vowelSounds(*cmu.find("zebra")), 2);
    EXPECT_EQ(rhymeEnding(*cmu.find("nation")),
              rhymeEnding(readFestivalCmu(olderFile.path()).at("nation")))
        << "both versions give a word the same rhyme";
}

} // namespace
} // namespace zv::wordbuilder
