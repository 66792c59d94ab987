#pragma once

#include "fill/fill_target.h"

#include <optional>
#include <string>

namespace zv {

class RandomGenerator;

// Text samples poured by the author text fill.
constexpr int AUTHOR_FILL_SAMPLES = 150;
// The first entry of the author list, standing for no author.
constexpr const char* NO_AUTHOR_ENTRY = "Select Author";

// What the authors dialog hands back: the texts of the selected author and wordbook entries
// (both empty when it was cancelled).
struct AuthorChoice {
    std::string author;
    std::string wordbook;
};

// The author text fill (the "authors" button) after its dialog. An author runs the author
// branch: 150 samples of the author's range of authortext, their runs of spaces collapsed; an
// author without a row, or whose range is empty, fills nothing. Otherwise a wordbook runs the
// wordbook fill. At most one of the two runs; nothing at all gives nothing.
std::optional<std::string> runAuthorTextFill(const FillTarget& target, RandomGenerator& generator,
                                             const AuthorChoice& choice);

} // namespace zv
