#pragma once

#include "manual/man_page.h"

#include <optional>
#include <string>
#include <vector>

namespace zv {

// The exit status of every program of Zivureduv for a wrong command line (EX_USAGE).
constexpr int EXIT_USAGE = 64;

// The whole number a command-line value spells, when it lies from low to high; nothing for
// anything else. The value is read as strtol reads it: white space and a sign may lead, and
// nothing may follow the digits.
std::optional<long long> wholeNumber(const std::string& text, long long low, long long high);

// One option of a program's help: "--seed", the placeholder of its value ("N"; empty for a
// flag) and what it does.
struct HelpOption {
    std::string name;
    std::string value;
    std::string text;
};

// The help's lines of the options: "  --seed N" padded to `textColumn`, then the text.
std::string helpLines(const std::vector<HelpOption>& options, std::size_t textColumn);
// The same options as the list of a manual page.
std::vector<ManEntry> manEntries(const std::vector<HelpOption>& options);

} // namespace zv
