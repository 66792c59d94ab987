/*
 * Splits a Festival lexicon line at its first two quotes: ("cat" nil ...) gives the word cat and
 * the rest " nil ...".
 */
#include "tools/wordbuilder/festival_lexicon.h"

namespace zv::wordbuilder {

std::optional<FestivalEntry> festivalEntry(std::string_view line) {
    if (line.size() < 4 || line[0] != '(' || line[1] != '"') {
        return std::nullopt;
    }
    const std::size_t quote = line.find('"', 2);
    if (quote == std::string_view::npos) {
        return std::nullopt;
    }
    return FestivalEntry{line.substr(2, quote - 2), line.substr(quote + 1)};
}

} // namespace zv::wordbuilder
