// The pieces the word filters stand on: the profanity list's reader, the forms a word may come
// from and the function-word test.

#include "fixture_files.h"
#include "tools/wordbuilder/function_words.h"
#include "tools/wordbuilder/profanity_list.h"
#include "tools/wordbuilder/word_bases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv::wordbuilder {
namespace {

TEST(ProfanityList, KeepsTheRatingsOfSingleWords) {
    const test::FixtureFile list("index.js", "/**\n"
                                             " * Map of English profane words to a rating.\n"
                                             " *\n"
                                             " * @type {Record<string, number>}\n"
                                             " */\n"
                                             "export const cuss = {\n"
                                             "  abbo: 1,\n"
                                             "  'alligator bait': 2,\n"
                                             "  adult: 0,\n"
                                             "  'b-word': 2,\n"
                                             "  \"quoted\": 2,\n"
                                             "  zoot: 2\n"
                                             "}\n");
    EXPECT_EQ(readProfanityList(list.path()),
              (ProfanityRatings{{"abbo", 1}, {"adult", 0}, {"quoted", 2}, {"zoot", 2}}));
}

// The bases a form is looked up by: a regular form finds its word, doubled consonants and
// changed endings undone; -es follows only a hissing sound or an o.
TEST(PossibleBases, UndoTheRegularEndings) {
    struct Case {
        const char* word;
        const std::vector<Ending>& endings;
        const char* base;
        bool found;
    };
    const Case cases[] = {{"fucks", S_ENDINGS, "fuck", true},
                          {"boxes", S_ENDINGS, "box", true},
                          {"ladies", S_ENDINGS, "lady", true},
                          {"spices", S_ENDINGS, "spice", true},
                          {"spices", S_ENDINGS, "spic", false},
                          {"shitting", ED_ING_ENDINGS, "shit", true},
                          {"baked", ED_ING_ENDINGS, "bake", true},
                          {"carried", ED_ING_ENDINGS, "carry", true},
                          {"older", INFLECTION_AND_COMPARISON_ENDINGS, "old", true},
                          {"biggest", INFLECTION_AND_COMPARISON_ENDINGS, "big", true},
                          {"happier", INFLECTION_AND_COMPARISON_ENDINGS, "happy", true},
                          {"older", S_ENDINGS, "old", false},
                          {"is", S_ENDINGS, "i", false}};
    for (const Case& c : cases) {
        const auto bases = possibleBases(c.word, c.endings);
        EXPECT_EQ(bases.front(), c.word);
        EXPECT_EQ(std::find(bases.begin(), bases.end(), c.base) != bases.end(), c.found)
            << c.word << " from " << c.base;
    }
}

// Interjections do not count: the lexicon gives a word's likeliness within a tag, so a noun seen
// once as an interjection (man) looks likelier there.
TEST(FunctionWords, ClosedClassesByTheLexiconAndArchaicWords) {
    const test::FixtureFile lexicon("poslex", "(\"her\" ((prp -3.937) ) () )\n"
                                              "(\"one\" ((cd -3.236) (nn -6.910) ) () )\n"
                                              "(\"like\" ((in -4.875) (vb -6.116) ) () )\n"
                                              "(\"man\" ((nn -7.074) (uh -4.477) ) () )\n"
                                              "(\"walk\" ((nn -8.1) (vb -7.2) ) () )\n");
    const PosLexicon read(lexicon.path());
    const std::pair<const char*, bool> cases[] = {{"her", true},   {"one", true},  {"like", true},
                                                  {"thou", true},  {"man", false}, {"walk", false},
                                                  {"zebra", false}};
    for (const auto& [word, isFunction] : cases) {
        EXPECT_EQ(isFunctionWord(read, word), isFunction) << word;
    }
}

} // namespace
} // namespace zv::wordbuilder
