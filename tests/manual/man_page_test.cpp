/*
 * Tests manPageSource, which turns a ManPage into roff, and optionEntriesOfHelp, which takes the
 * option entries out of a program's help text. pageWith builds a page for zivureduv-cli with a
 * single chosen section, so each test looks only for the roff that section and the fixed header
 * produce.
 */
#include "manual/man_page.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

ManPage pageWith(ManSection section) {
    return {"zivureduv-cli", "run commands", {"COMMAND [FILE]"}, {std::move(section)}};
}

// Lines starting with a dot or an apostrophe get \& in front, so roff doesn't read them as
// requests. A backslash becomes \e, and a blank line becomes .PP.
TEST(ManPageSource, TextNeverTurnsIntoRoffRequestsOrEscapes) {
    const std::string roff = manPageSource(
        pageWith({"NOTES", ".so /etc/passwd\n'br\nC:\\new folder\n\nnext paragraph", {}}));
    EXPECT_NE(roff.find("\n\\&.so /etc/passwd\n\\&'br\nC:\\enew folder\n.PP\nnext paragraph\n"),
              std::string::npos)
        << roff;
}

TEST(ManPageSource, SetsOptionsInBoldAndPlaceholdersInItalics) {
    // In a term, options starting with dashes turn bold, upper-case placeholders turn italic, and
    // plain values such as 1-4 stay roman. Dashes of options become \- in both the term and the
    // text.
    const std::string roff = manPageSource(
        pageWith({"OPTIONS",
                  "",
                  {{"--track K=FILE[,fader=F] --snip 1-4", "like -x, with Zivureduv's --raw"}}}));
    EXPECT_NE(roff.find(".TP\n\\fB\\-\\-track\\fR \\fIK\\fR=\\fIFILE\\fR[,fader=\\fIF\\fR] "
                        "\\fB\\-\\-snip\\fR 1-4\nlike \\-x, with Zivureduv's \\-\\-raw\n"),
              std::string::npos)
        << roff;
    // The program's own name keeps its dash a minus wherever it stands.
    EXPECT_EQ(roff.rfind(".TH ZIVUREDUV\\-CLI 1 ", 0), 0u) << roff;
    // The NAME line gives the name, an escaped dash and the description.
    EXPECT_NE(roff.find(".SH NAME\nzivureduv\\-cli \\- run commands\n"), std::string::npos);
    EXPECT_NE(roff.find(".SH SYNOPSIS\n.B zivureduv\\-cli\n\\fICOMMAND\\fR [\\fIFILE\\fR]\n"),
              std::string::npos)
        << roff;
}

TEST(OptionEntriesOfHelp, TakesEachOptionWithItsContinuedTextAndNothingElse) {
    const std::string help = "usage: prog [--port N]\n"
                             "             [--quiet]\n"
                             "Serves words.\n"
                             "  --port N      port to listen on\n"
                             "                (default 8054)\n"
                             "  --quiet\n"
                             "      say nothing\n"
                             "Commands:\n"
                             "  rand [--count N]\n"
                             "      print N values\n";
    // Only indented option lines count, each joined with its continuation lines by single spaces.
    // The usage lines and the rand command's --count under "Commands:" give no entry.
    const std::vector<ManEntry> entries = optionEntriesOfHelp(help);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].term, "--port N");
    EXPECT_EQ(entries[0].text, "port to listen on (default 8054)");
    EXPECT_EQ(entries[1].term, "--quiet");
    EXPECT_EQ(entries[1].text, "say nothing");
}

} // namespace
} // namespace zv
