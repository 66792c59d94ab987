/*
 * Tests the rules that propose spellings for plural, learned plural, past, -ing and third-person
 * forms. Each rule returns a list of candidate spellings, and every case fixes both which
 * spellings come back and their order.
 */
#include "tools/wordbuilder/inflection_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zv::wordbuilder {
namespace {

using Rule = std::function<std::vector<std::string>(const std::string&)>;

// Holds the rule as a std::function, so the five separately named rules share one table of cases.
struct Case {
    Rule rule;
    const char* word;
    std::vector<std::string> candidates;
};

// Where a rule cannot choose, it offers both spellings in a fixed order. 'church' and 'monarch'
// both put the -es form first. 'potato' puts 'potatos' before 'potatoes'. 'stop' and 'run' give
// the undoubled form first, while 'panic' gives 'panicked' first. 'die' gives only 'dying'.
TEST(InflectionRules, RegularSpellingsMostLikelyFirst) {
    const Case cases[] = {
        {pluralCandidates, "cat", {"cats"}},
        {pluralCandidates, "box", {"boxes"}},
        {pluralCandidates, "church", {"churches", "churchs"}},
        {pluralCandidates, "monarch", {"monarches", "monarchs"}},
        {pluralCandidates, "lady", {"ladies"}},
        {pluralCandidates, "day", {"days"}},
        {pluralCandidates, "potato", {"potatos", "potatoes"}},
        {learnedPluralCandidates, "criterion", {"criteria"}},
        {learnedPluralCandidates, "chairman", {"chairmen"}},
        {learnedPluralCandidates, "fungus", {"fungi"}},
        {pastCandidates, "walk", {"walked"}},
        {pastCandidates, "bake", {"baked"}},
        {pastCandidates, "try", {"tried"}},
        {pastCandidates, "stop", {"stoped", "stopped"}},
        {pastCandidates, "panic", {"panicked", "paniced"}},
        {pastCandidates, "play", {"played"}},
        {ingCandidates, "make", {"making", "makeing"}},
        {ingCandidates, "see", {"seeing"}},
        {ingCandidates, "die", {"dying"}},
        {ingCandidates, "run", {"runing", "running"}},
        {ingCandidates, "show", {"showing"}},
        {thirdPersonCandidates, "sing", {"sings"}},
        {thirdPersonCandidates, "go", {"goes"}},
        {thirdPersonCandidates, "fly", {"flies"}},
        {thirdPersonCandidates, "wash", {"washes"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rule(c.word), c.candidates) << c.word;
    }
}

} // namespace
} // namespace zv::wordbuilder
