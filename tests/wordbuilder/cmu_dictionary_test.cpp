/*
 * Tests reading a Festival-format pronunciation lexicon into a CmuDictionary, and the syllable and
 * rhyme helpers built on its entries. The fixture writes DICTIONARY to a scratch file, and
 * readFestivalCmu parses it. addMissingWords then fills an empty dictionary. rhymeGroups numbers
 * the words that share a rhymeEnding.
 */
#include "tools/wordbuilder/cmu_dictionary.h"
#include "tools/wordbuilder/festival_cmu_reader.h"
#include "tools/wordbuilder/rhyme_groups.h"

#include "fixture_files.h"

#include <gtest/gtest.h>

namespace zv::wordbuilder {
namespace {

// Each syllable is a phone list with a stress mark, 1 or 0. 'a' appears twice to show which entry
// is kept. The first syllable of 'cheung' holds only a consonant.
const char* const DICTIONARY = R"(MNCL
("a" dt (((ax) 0)))
("a" n (((ey) 1)))
("banana" nil (((b ax) 0) ((n ae) 1) ((n ax) 0)))
("cat" nil (((k ae t) 1)))
("hat" nil (((hh ae t) 1)))
("hatter" nil (((hh ae) 1) ((t er) 0)))
("night" nil (((n ay t) 1)))
("light" nil (((l ay t) 1)))
("lonely" nil (((l ow n) 1) ((l iy) 0)))
("only" nil (((ow n) 1) ((l iy) 0)))
("the" nil (((dh ax) 0)))
("o'clock" nil (((ax) 0) ((k l aa k) 1)))
("cheung" nil (((ch) 0) ((y uw ng) 1)))
)";

class CmuDictionaryTest : public ::testing::Test {
  protected:
    test::FixtureFile file{"cmu.out", DICTIONARY};
    // Members are initialised in declaration order, so the file exists before read opens it.
    CmuDictionary cmu = read(file.path());

    static CmuDictionary read(const std::string& path) {
        CmuDictionary dictionary;
        dictionary.addMissingWords(readFestivalCmu(path));
        return dictionary;
    }

    // Dereferences find without a check, so only words present in DICTIONARY may be passed.
    std::string ending(const std::string& word) { return rhymeEnding(*cmu.find(word)); }
};

TEST_F(CmuDictionaryTest, KeepsTheFirstPronunciationWithItsSyllables) {
    ASSERT_NE(cmu.find("a"), nullptr);
    EXPECT_EQ(cmu.find("a")->size(), 1u);
    EXPECT_FALSE(cmu.find("a")->front().stressed)
        << "the first entry, not the stressed letter name";
    EXPECT_EQ(cmu.find("banana")->size(), 3u);
    EXPECT_EQ(cmu.find("dog"), nullptr);
}

TEST_F(CmuDictionaryTest, SyllablesAreTheVowelSounds) {
    EXPECT_EQ(vowelSounds(*cmu.find("banana")), 3);
    EXPECT_EQ(vowelSounds(*cmu.find("cat")), 1);
    EXPECT_EQ(vowelSounds(*cmu.find("cheung")), 1) << "a syllable without a vowel is no sound";
}

// An ending is each phone followed by a space, from the last stressed vowel on. 'banana' keeps 'ae
// n ax' and drops 'b ax n'. 'hatter' gives 'ae t er ', so it no longer matches the 'ae t ' of
// 'hat'.
TEST_F(CmuDictionaryTest, RhymeEndingRunsFromTheLastStressedVowel) {
    EXPECT_EQ(ending("cat"), "ae t ");
    EXPECT_EQ(ending("cat"), ending("hat"));
    EXPECT_EQ(ending("banana"), "ae n ax ");
    EXPECT_EQ(ending("lonely"), ending("only"));
    EXPECT_NE(ending("hat"), ending("hatter"));
    EXPECT_EQ(ending("the"), "ax ") << "without stress, the last syllable";
}

// Groups are numbered from 1 in order of first appearance. A word without an entry gets 0, and so
// does a word whose ending no other word shares, as 'banana' shows.
TEST_F(CmuDictionaryTest, GroupsWordsSharingAnEndingAndNoOthers) {
    const std::vector<int> groups =
        rhymeGroups(cmu, {"night", "cat", "banana", "light", "hat", "unknown", "only", "lonely"});
    EXPECT_EQ(groups, (std::vector<int>{1, 2, 0, 1, 2, 0, 3, 3}));
}

} // namespace
} // namespace zv::wordbuilder
