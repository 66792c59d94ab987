/*
 * Renders a ManPage as man(7) roff source and pulls manual entries out of a program's help text.
 * manPageSource writes the title, NAME and SYNOPSIS, then each section's paragraphs through
 * roffText and its entries as .TP items. Every line of text goes through roffLine, which escapes
 * backslashes, option dashes and a leading control character and, when styled, sets options bold
 * and all-capital words italic. optionEntriesOfHelp walks the help line by line and keeps only the
 * last option line's indent and whether an entry is open, so continuation lines join the newest
 * entry.
 */
#include "manual/man_page.h"

#include <cctype>

namespace zv {
namespace {

// A word starts at the start of the text or after a space, "[", "|", "(", "/", "," or "=", so the
// option in "[--seed N]" and both sides of "a|b" start words; `at` must index the text.
bool isWordStart(const std::string& text, std::size_t at) {
    return at == 0 || std::string(" [|(/,=").find(text[at - 1]) != std::string::npos;
}

// An option is a dash at a word start followed by a second dash or a lower-case letter: "--seed"
// and "-v" count, while "-1", "-X" and a lone trailing "-" do not.
bool isOptionStart(const std::string& text, std::size_t at) {
    return text[at] == '-' && isWordStart(text, at) && at + 1 < text.size() &&
           (text[at + 1] == '-' || std::islower(static_cast<unsigned char>(text[at + 1])));
}

// The length of the run from `at` of characters that `belongs` accepts.
template <typename Belongs>
std::size_t runLength(const std::string& text, std::size_t at, Belongs belongs) {
    std::size_t end = at;
    // The cast to unsigned char keeps bytes above 127 from reaching the ctype functions as
    // negative values.
    while (end < text.size() && belongs(static_cast<unsigned char>(text[end])))
        ++end;
    return end - at;
}

// One line of text for roff: backslashes and option dashes escaped (an option's "-" must stay
// a minus sign, copyable into a shell), a leading "." or "'" kept from being read as a request.
// `styled` sets option names in bold and placeholders in italics.
std::string roffLine(const std::string& text, bool styled) {
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        if (isOptionStart(text, at)) {
            // The name runs over dashes, lower-case letters and digits, so "--seed=4" stops at "="
            // and the "=4" is copied as plain text.
            const std::size_t length = runLength(text, at, [](unsigned char c) {
                return c == '-' || std::islower(c) || std::isdigit(c);
            });
            std::string name;
            for (char c : text.substr(at, length))
                name += c == '-' ? "\\-" : std::string(1, c);
            line += styled ? "\\fB" + name + "\\fR" : name;
            at += length;
            continue;
        }
        // A capital at a word start begins a candidate placeholder of capitals, digits and
        // underscores.
        if (styled && std::isupper(static_cast<unsigned char>(text[at])) && isWordStart(text, at)) {
            const std::size_t length = runLength(text, at, [](unsigned char c) {
                return std::isupper(c) || std::isdigit(c) || c == '_';
            });
            // A run followed by a lower-case letter is an ordinary capitalised word: in "Seed" the
            // run is "S" and "e" follows, so the "S" is copied plainly and the scan goes on from
            // there.
            const bool placeholder = at + length == text.size() ||
                                     !std::islower(static_cast<unsigned char>(text[at + length]));
            if (placeholder) {
                line += "\\fI" + text.substr(at, length) + "\\fR";
                at += length;
                continue;
            }
        }
        // Every other character is copied, with a backslash becoming \e, roff's printable
        // backslash.
        line += text[at] == '\\' ? std::string("\\e") : std::string(1, text[at]);
        ++at;
    }
    // A line starting with "." or "'" would be read as a request; the zero-width \& in front keeps
    // it as text. Each returned line ends in a newline so callers can concatenate them.
    if (!line.empty() && (line[0] == '.' || line[0] == '\''))
        line.insert(0, "\\&");
    return line + "\n";
}

// Paragraphs separated by blank lines, each line escaped.
std::string roffText(const std::string& text) {
    std::string roff;
    // Set only by a blank line after some output, so leading blank lines give no .PP and a run of
    // blank lines gives one: "a\n\n\nb" becomes "a\n.PP\nb\n".
    bool paragraphEnded = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.empty()) {
            paragraphEnded = !roff.empty();
        } else {
            if (paragraphEnded)
                roff += ".PP\n";
            paragraphEnded = false;
            roff += roffLine(line, false);
        }
        // A last line without a newline sets end to size(), so start passes the end and the loop
        // stops; a final "\n" adds no empty line.
        start = end + 1;
    }
    return roff;
}

// A program's name, its dashes kept as typed.
std::string roffName(const std::string& program) {
    // Unlike roffLine, only dashes are escaped and nothing is styled or prefixed.
    std::string name;
    for (char c : program)
        name += c == '-' ? "\\-" : std::string(1, c);
    return name;
}

std::string upperCase(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // Only spaces are trimmed, not tabs; an all-space string gives an empty one.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string manPageSource(const ManPage& page) {
    const std::string name = roffName(page.program);
    // The .TH line gives the upper-cased name, section 1, an empty date field, the source with the
    // build's version and the manual title.
    std::string roff = ".TH " + roffName(upperCase(page.program)) +
                       " 1 \"\" \"Zivureduv " ZV_VERSION "\" \"User Commands\"\n";
    roff += ".SH NAME\n" + name + " \\- " + roffLine(page.summary, false);
    roff += ".SH SYNOPSIS\n";
    // Each synopsis form repeats the bold program name; .br between forms keeps them on separate
    // lines, and an empty form prints the name alone.
    for (std::size_t i = 0; i < page.synopsis.size(); ++i) {
        if (i > 0)
            roff += ".br\n";
        roff += ".B " + name + "\n";
        if (!page.synopsis[i].empty())
            roff += roffLine(page.synopsis[i], true);
    }
    for (const ManSection& section : page.sections) {
        // The section title is not styled; the section's paragraphs come before its .TP items,
        // each tagged by its styled term.
        roff += ".SH " + roffLine(section.title, false) + roffText(section.text);
        for (const ManEntry& entry : section.entries)
            roff += ".TP\n" + roffLine(entry.term, true) + roffText(entry.text);
    }
    return roff;
}

std::vector<ManEntry> optionEntriesOfHelp(const std::string& help) {
    std::vector<ManEntry> entries;
    std::size_t optionIndent = 0;
    bool inEntry = false;
    std::size_t start = 0;
    while (start < help.size()) {
        std::size_t end = help.find('\n', start);
        if (end == std::string::npos)
            end = help.size();
        const std::string line = help.substr(start, end - start);
        start = end + 1;
        const std::size_t indent = line.find_first_not_of(' ');
        // A blank or all-space line ends any open entry.
        if (indent == std::string::npos) {
            inEntry = false;
            continue;
        }
        // An option line must be indented and start with a dash, so a usage line at the margin
        // never counts. The term runs to the first double space and the text follows: "  --seed N
        // the seed" gives "--seed N" and "the seed"; with no double space the whole rest is the
        // term and the text is empty.
        if (indent > 0 && line[indent] == '-') {
            const std::size_t gap = line.find("  ", indent);
            entries.push_back({trimmed(line.substr(indent, gap - indent)),
                               gap == std::string::npos ? "" : trimmed(line.substr(gap))});
            optionIndent = indent;
            inEntry = true;
        } else if (inEntry && indent > optionIndent) {
            std::string& text = entries.back().text;
            text += (text.empty() ? "" : " ") + trimmed(line);
        } else {
            inEntry = false;
        }
    }
    return entries;
}

} // namespace zv
