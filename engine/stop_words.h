#pragma once

#include <string_view>

namespace zv {

// The common function words that are not worth counting or replacing, as one text of
// space-separated entries ("we" stands twice; "I" and "I'd" are written with a capital).
extern const std::string_view STOP_WORDS;

// True when the word has at least two characters and, lower-cased, equals no entry of
// STOP_WORDS lower-cased (whole entries, not parts of them).
bool passesStopWordTest(std::string_view word);

} // namespace zv
