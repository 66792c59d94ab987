#pragma once

#include "engine/dialogs.h"
#include "render/text_area.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The statistics look at no more than this many words from the start of the text.
constexpr int STATISTICS_SAMPLE_SIZE = 1000;

enum class StatisticsForm { Report, WordsOnly };

// The word frequencies of the sample, most frequent first and equal counts in order of first
// appearance. Report: an HTML table of word, count and share of the sample (every field of it,
// empty and filtered ones included). WordsOnly: each word repeated as often as it occurs.
// The filter drops stop words and one-letter words before counting.
std::string wordStatistics(std::string_view text, StatisticsForm form, bool filter);

// The statistics command on the main text area.
std::optional<std::string> runWordStatistics(TextArea& area, Dialogs& dialogs, StatisticsForm form,
                                             bool filter);

} // namespace zv
