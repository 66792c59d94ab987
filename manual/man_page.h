#pragma once

#include <string>
#include <vector>

namespace zv {

// One item of a list on a manual page: an option or a command, and what it does. In the term,
// option names ("--seed") are set in bold and words in capitals ("FILE", "N") as placeholders.
struct ManEntry {
    std::string term;
    std::string text;
};

// A section of a manual page: its paragraphs (separated by blank lines), then its list.
struct ManSection {
    std::string title; // "OPTIONS"
    std::string text;
    std::vector<ManEntry> entries;
};

// A manual page of section 1, as the programs print it with --man; the build turns that output
// into the installed pages, so the pages list the very options and commands the programs know.
struct ManPage {
    std::string program;
    std::string summary;               // the NAME line after the program's name
    std::vector<std::string> synopsis; // the ways to call the program, each without its name
    std::vector<ManSection> sections;
};

// The page in the man(7) macros.
std::string manPageSource(const ManPage& page);

// The option list of a help text: a line "  --name VALUE   what it does" (the text two or more
// spaces after the option) starts an entry, and a line indented deeper than the option that is
// no option itself continues it. Other lines (usage, headings) are left out.
std::vector<ManEntry> optionEntriesOfHelp(const std::string& help);

} // namespace zv
