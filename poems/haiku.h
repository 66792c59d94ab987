#pragma once

#include "poems/poem_context.h"
#include "render/text_area.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The most characters of its mix a haiku reads, and the beats of its three lines.
constexpr std::size_t HAIKU_INPUT_LIMIT = 400;
constexpr std::array<int, 3> HAIKU_LINE_BEATS = {5, 7, 5};

// Builds the three unrhymed lines of a haiku of the mix on the context's open database and shows
// them as HTML in the area: each line takes the mix's words in order and ends on a database word
// of the missing syllables; one word is passed over after each line. A mix that runs out early
// gives fewer lines. A failure shows "CAN'T HANDLE IT!" and leaves the area as it was; either way
// the database is closed and the edit finished. Returns the HTML shown, or nothing after a
// failure.
std::optional<std::string> buildHaiku(TextArea& area, PoemContext& context, std::string_view mix);

} // namespace zv
