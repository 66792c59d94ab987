/*
 * Shared command-line helpers: checked number parsing and two renderings of one HelpOption list,
 * as padded help lines and as manual entries, both built from the same term so help and manual
 * agree.
 */
#include "manual/program_arguments.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace zv {

namespace {

std::string termOf(const HelpOption& option) {
    return option.value.empty() ? option.name : option.name + " " + option.value;
}

} // namespace

std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
    char* end = nullptr;
    // Reset so that an ERANGE left by an earlier call is not taken for an overflow here.
    errno = 0;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    // Empty text is rejected outright, since strtoll reads it as 0; a stop before the terminator
    // means trailing characters, as in "12x" or "12 ".
    if (text.empty() || *end != '\0' || errno == ERANGE || number < low || number > high)
        return std::nullopt;
    return number;
}

std::string helpLines(const std::vector<HelpOption>& options, std::size_t textColumn) {
    std::string lines;
    for (const HelpOption& option : options) {
        std::string line = "  " + termOf(option);
        // Pads to textColumn but always leaves at least two spaces, the gap optionEntriesOfHelp
        // splits on: with textColumn 20, "  --seed N" (10 characters) is padded to 20, while a
        // 25-character term gets two spaces.
        line.resize(std::max(textColumn, line.size() + 2), ' ');
        lines += line + option.text + "\n";
    }
    return lines;
}

std::vector<ManEntry> manEntries(const std::vector<HelpOption>& options) {
    std::vector<ManEntry> entries;
    for (const HelpOption& option : options)
        entries.push_back({termOf(option), option.text});
    return entries;
}

} // namespace zv
