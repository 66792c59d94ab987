// The lower-case words of the authors' texts and of spelling word lists: the wider sources
// that attest inflected forms.

#include "tools/wordbuilder/author_corpus.h"
#include "tools/wordbuilder/spelling_lists.h"

#include "fixture_files.h"

#include <gtest/gtest.h>

namespace zv::wordbuilder {
namespace {

TEST(LowerCaseWords, WordsTheTextsWriteInLowerCase) {
    const std::vector<AuthorText> authors = {
        {"First", "Whales rolled. \xE2\x80\x9CSpouted,\xE2\x80\x9D he said\xE2\x80\x94harpooned "
                  "it; the whales\xE2\x80\x99 wake-trails"},
        {"Second", "Ishmael met Queequeg; caf\xC3\xA9 bills, don't. (sounded)"}};
    const auto words = lowerCaseWords(authors);
    for (const char* word : {"rolled", "he", "said", "harpooned", "whales", "wake", "trails", "met",
                             "bills", "sounded"}) {
        EXPECT_EQ(words.count(word), 1u) << word;
    }
    for (const char* word : {"spouted", "ishmael", "queequeg", "caf", "don", "t"}) {
        EXPECT_EQ(words.count(word), 0u) << word << " is capitalised or no whole word";
    }
}

// Maurice stands capitalised in the middle of sentences: a name. Words capitalised only at the
// start of a sentence, of a line of verse or of quoted speech stay words.
TEST(CapitalisedWords, NamesStandCapitalisedInMidSentence) {
    const std::vector<AuthorText> authors = {
        {"First", "They met Maurice at noon. Hope came, and Maurice left; Noon passed.\n"
                  "Darkness fell on Maurice and on the hope of noon.\n"
                  "Grace abounding; the grace of God, and God's grace, and a god of old."},
        {"Second", "Over the hill\nOver the dale\n"
                   "He said \xE2\x80\x9CRiver\xE2\x80\x9D twice, and the river rose.\n"
                   "Konstantin and KONSTANTIN walked."}};
    const auto names = capitalisedWords(authors);
    for (const char* name : {"maurice", "konstantin"}) {
        EXPECT_EQ(names.count(name), 1u) << name;
    }
    for (const char* word :
         {"hope", "noon", "darkness", "over", "river", "grace", "they", "he", "walked"}) {
        EXPECT_EQ(names.count(word), 0u) << word;
    }
}

TEST(SpellingLists, LowerCaseWordsOfAllLists) {
    const test::FixtureFile american("american", "Abel\nabided\ncat's\ncolor\ncolors\n");
    const test::FixtureFile british("british", "colour\ncolours\ncaf\xC3\xA9\nO'Neill\n");
    const auto words = readSpellingLists({american.path(), british.path()});
    EXPECT_EQ(words,
              (std::unordered_set<std::string>{"abided", "color", "colors", "colour", "colours"}));
}

} // namespace
} // namespace zv::wordbuilder
