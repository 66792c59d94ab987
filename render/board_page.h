#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The board shows no more than this many words from the start of the text.
constexpr int BOARD_WORD_LIMIT = 100;

// The cut-up board page: the first BOARD_WORD_LIMIT words of a text as paper snips ("word" and
// the word's number for a name) on lined paper, flowing left to right in rows 26 pixels apart,
// with the page script that makes them draggable, edits a snip when its first letter is
// clicked and reads the words back in their visual order. An empty word makes no snip and its
// number goes unused. A snip shows its word with "<", ">", "&" and both quotes escaped, so text
// taken from a web page never runs as script; widths and the first letter count whole
// characters.
std::string boardPage(const std::vector<std::string_view>& words);

} // namespace zv
