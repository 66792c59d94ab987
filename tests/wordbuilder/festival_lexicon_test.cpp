/*
 * Tests festivalEntry, which splits one lexicon line into its quoted word and the text after it.
 * Lines that do not hold a closed quoted word yield no entry.
 */
#include "tools/wordbuilder/festival_lexicon.h"

#include <gtest/gtest.h>

namespace zv::wordbuilder {
namespace {

// The rest keeps its leading space and every character after the closing quote. An empty quoted
// word is still an entry. An unclosed quote, a ';;' comment line, the header line and an empty
// line are not.
TEST(FestivalLexiconTest, SplitsAnEntryIntoItsWordAndTheRest) {
    const struct {
        const char* line;
        bool entry;
        const char* word;
        const char* rest;
    } cases[] = {
        {R"(("cat" nil (((k ae t) 1))))", true, "cat", R"( nil (((k ae t) 1))))"},
        {R"(("o'clock" (nn -2.5)))", true, "o'clock", R"( (nn -2.5)))"},
        {R"(("" x))", true, "", R"( x))"},
        {R"(("open only)", false, "", ""},
        {"MNCL", false, "", ""},
        {R"(;; ("cat" nil))", false, "", ""},
        {R"(("")", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<FestivalEntry> entry = festivalEntry(c.line);
        ASSERT_EQ(entry.has_value(), c.entry);
        if (entry) {
            EXPECT_EQ(entry->word, c.word);
            EXPECT_EQ(entry->rest, c.rest);
        }
    }
}

} // namespace
} // namespace zv::wordbuilder
