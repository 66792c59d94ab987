// The poems on the word database the build made from the real data.
#ifdef ZV_WORDS_DB

#include "poem_database_fixture.h"

#include "db/word_database.h"
#include "engine/word_marks.h"
#include "poems/poem_command.h"
#include "render/memory_text_area.h"
#include "sample_prose.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace zv {
namespace {

// Every poem in these tests is built from the same sample prose, so the seed alone decides which
// poem comes out.
constexpr const char* TEXT = test::SAMPLE_PROSE;

// The lines of a poem's HTML, the empty line between stanzas included.
std::vector<std::string> linesOf(const std::string& html) {
    // Everything up to the end of the opening head is dropped, and the body stops at the first
    // closing CENTER. Each piece before a <BR> becomes a line, so "A<BR>B<BR><BR>" gives "A", "B"
    // and the empty stanza gap "". Text after the last <BR> is not a line.
    const std::string head = "<CENTER><BR><CENTER>";
    std::string body = html.substr(html.find(head) + head.size());
    body.erase(body.find("</CENTER>"));
    std::vector<std::string> lines;
    // Each search resumes 4 characters on, which is the length of "<BR>".
    for (std::size_t start = 0, end; (end = body.find("<BR>", start)) != std::string::npos;
         start = end + 4)
        lines.push_back(body.substr(start, end - start));
    return lines;
}

// A line whose end no database word served ends in the space after its last text word, or is
// empty.
bool endsInADatabaseWord(const std::string& line) {
    return !line.empty() && line.back() != ' ';
}

// Splits on whitespace and keeps the last piece, so trailing spaces don't matter and an empty or
// all-space line gives an empty word.
std::string lastWordOf(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    std::string last;
    while (words >> word)
        last = word;
    return last;
}

// Members are initialised in declaration order, so database, generator, state and dialogs exist
// before context is built from them.
class RealDatabase : public ::testing::Test {
  protected:
    // Opens the database for this one query and closes it afterwards. Two words rhyme when some
    // pair of their rows shares a rhyme group above 0, so words of group 0 never count as rhyming.
    bool rhyme(const std::string& first, const std::string& second) {
        database.open(ZV_WORDS_DB);
        WordQuery count = database.runQuery(
            "SELECT COUNT(*) FROM wordlist a JOIN wordlist b ON a.RHYMEGROUP = b.RHYMEGROUP "
            "WHERE a.RHYMEGROUP > 0 AND a.WORD = '" +
            first + "' AND b.WORD = '" + second + "'");
        const bool rhymes = count.intField(0) > 0;
        count.release();
        database.close();
        return rhymes;
    }

    // The area is refilled with the prose before each run, because an earlier run in the same test
    // may have left a poem in it.
    std::optional<std::string> poem(PoemKind kind, VerseSettings verse) {
        area.setPlainText(TEXT);
        return runPoemCommand(area, context, {kind, verse, true});
    }

    WordDatabase database;
    RandomGenerator generator;
    PoemState state;
    test::RecordingDialogs dialogs;
    PoemContext context{database, ZV_WORDS_DB, generator, state, dialogs};
    MemoryTextArea area;
};

// Each couplet is two lines and an empty gap, hence the multiple of 3. Couplets whose first line
// doesn't end in a database word are skipped. Requiring more than 50 checked couplets over ten
// seeds keeps the test from passing on skipped couplets alone.
TEST_F(RealDatabase, CoupletsEndOnWordsThatRhyme) {
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        generator.srand(seed);
        const std::optional<std::string> html = poem(PoemKind::Regular, {7, 8, RhymeMode::Pairs});
        ASSERT_TRUE(html);
        const std::vector<std::string> lines = linesOf(*html);
        ASSERT_GE(lines.size(), 6u) << *html;
        ASSERT_EQ(lines.size() % 3, 0u) << *html;
        for (std::size_t couplet = 0; couplet < lines.size(); couplet += 3) {
            if (!endsInADatabaseWord(lines[couplet]))
                continue;
            const std::string first = lastWordOf(lines[couplet]);
            EXPECT_TRUE(rhyme(first, lastWordOf(lines[couplet + 1]))) << *html;
            EXPECT_EQ(lines[couplet + 2], "");
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RealDatabase, QuatrainsRhymeAlternately) {
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        generator.srand(seed);
        const std::optional<std::string> html =
            poem(PoemKind::Regular, {6, 9, RhymeMode::Alternate});
        ASSERT_TRUE(html);
        // A line end no database word serves stays empty.
        EXPECT_EQ(lowerCase(*html).find("notfound"), std::string::npos) << *html;
        const std::vector<std::string> lines = linesOf(*html);
        ASSERT_GE(lines.size(), 10u) << *html;
        ASSERT_EQ(lines.size() % 5, 0u) << *html;
        for (std::size_t quatrain = 0; quatrain < lines.size(); quatrain += 5) {
            if (!endsInADatabaseWord(lines[quatrain]) || !endsInADatabaseWord(lines[quatrain + 1]))
                continue;
            const std::string first = lastWordOf(lines[quatrain]);
            const std::string second = lastWordOf(lines[quatrain + 1]);
            EXPECT_TRUE(rhyme(first, lastWordOf(lines[quatrain + 2]))) << *html;
            // When the second line's group has no word left above the random start, the
            // fourth line rhymes with the first.
            const std::string fourth = lastWordOf(lines[quatrain + 3]);
            EXPECT_TRUE(rhyme(second, fourth) || rhyme(first, fourth)) << *html;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

// Each kind is tried with both rhyme modes from the same seed. The markers NORHYME and notfound
// must not reach the poem's HTML.
TEST_F(RealDatabase, EveryKindBuildsAPoem) {
    for (PoemKind kind :
         {PoemKind::Regular, PoemKind::Zadazovaz, PoemKind::Nonsense, PoemKind::Haiku}) {
        for (RhymeMode rhyme : {RhymeMode::Pairs, RhymeMode::Alternate}) {
            generator.srand(7);
            const std::optional<std::string> html = poem(kind, {7, 7, rhyme});
            ASSERT_TRUE(html) << int(kind);
            EXPECT_GE(linesOf(*html).size(), 3u) << *html;
            EXPECT_EQ(html->find("NORHYME"), std::string::npos);
            EXPECT_EQ(lowerCase(*html).find("notfound"), std::string::npos) << *html;
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
} // namespace zv

#endif
