#pragma once

#include <optional>
#include <string_view>

namespace zv::wordbuilder {

// One entry line of a lexicon in Festival's form, ("word" ...): the quoted head word and the
// rest of the line after its closing quote.
struct FestivalEntry {
    std::string_view word;
    std::string_view rest;
};

// Nothing for a line that is no entry (comments, blank lines, a quote left open).
std::optional<FestivalEntry> festivalEntry(std::string_view line);

} // namespace zv::wordbuilder
