/*
 * Checks two helpers of the program's arguments. wholeNumber takes a decimal integer only when it
 * lies within inclusive bounds and fits a long long, and it returns nullopt otherwise. helpLines
 * lays options out in aligned help rows. optionEntriesOfHelp must parse those rows back into the
 * same terms and texts that manEntries builds straight from the option table.
 */
#include "manual/program_arguments.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace zv {
namespace {

TEST(WholeNumber, TakesOnlyAWholeNumberWithinTheBounds) {
    // The cases show a leading sign or leading space is accepted, while a trailing space, a hex
    // prefix, a lone sign and values one past either long long limit are refused.
    const struct {
        const char* text;
        long long low;
        long long high;
        std::optional<long long> number;
    } cases[] = {
        {"5", 0, 10, 5},
        {"0", 0, 10, 0},
        {"10", 0, 10, 10},
        {"11", 0, 10, std::nullopt},
        {"-1", 0, 10, std::nullopt},
        {"-1000", -1000, 1000, -1000},
        {"+7", 0, 10, 7},
        {" 7", 0, 10, 7},
        {"7 ", 0, 10, std::nullopt},
        {"", 0, 10, std::nullopt},
        {"-", 0, 10, std::nullopt},
        {"seven", 0, 10, std::nullopt},
        {"7x", 0, 10, std::nullopt},
        {"0x7", 0, 10, std::nullopt},
        {"4294967295", 0, 4294967295LL, 4294967295LL},
        {"4294967296", 0, 4294967295LL, std::nullopt},
        {"9223372036854775807", 0, LLONG_MAX, LLONG_MAX},
        {"9223372036854775808", 0, LLONG_MAX, std::nullopt},
        {"-9223372036854775809", LLONG_MIN, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeNumber(c.text, c.low, c.high), c.number) << '"' << c.text << '"';
}

TEST(HelpOptions, TheHelpAndTheManualPageListTheSameOptions) {
    const std::vector<HelpOption> options = {
        {"--seed", "N", "seed the generator"},
        {"--raw", "", "print it raw"},
        {"--a-long-option", "VALUE", "past the column"},
    };
    // With column 13, "  --seed N" is 10 characters, so three spaces pad the description to column
    // 13. "  --a-long-option VALUE" already runs past the column, so two spaces separate it
    // instead.
    const std::string help = helpLines(options, 13);
    EXPECT_EQ(help, "  --seed N   seed the generator\n"
                    "  --raw      print it raw\n"
                    "  --a-long-option VALUE  past the column\n");
    // The entries parsed back out of the help text must match the table's entries one for one, in
    // order.
    const std::vector<ManEntry> fromHelp = optionEntriesOfHelp(help);
    const std::vector<ManEntry> fromTable = manEntries(options);
    ASSERT_EQ(fromHelp.size(), options.size());
    ASSERT_EQ(fromTable.size(), options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        EXPECT_EQ(fromTable[i].term, fromHelp[i].term);
        EXPECT_EQ(fromTable[i].text, fromHelp[i].text);
    }
}

} // namespace
} // namespace zv
