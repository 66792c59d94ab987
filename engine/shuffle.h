#pragma once

#include "engine/dialogs.h"
#include "engine/random_generator.h"
#include "render/text_area.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

enum class ShuffleMode { Words = 0, Sentences = 1, InsideSentences = 2 };

// Cuts the text into snips of snipSize words, each starting at a multiple of snipSize, and
// puts them in random order, every snip followed by one space. Every word of the text takes
// part: there are ⌈words / snipSize⌉ snips, the last one filled up with empty words.
std::string shuffleWords(std::string_view text, int snipSize, RandomGenerator& generator);

// Puts the sentence pieces in random order, each with its own leading white space and end
// mark; a piece placed after another without white space in front gets one space, so no two
// sentences are glued together. The text after the last mark takes part, with an added ".",
// only when it holds more than white space.
std::string shuffleSentences(std::string_view text, RandomGenerator& generator);

// Keeps the sentence pieces in order, each behind its own leading white space, and shuffles
// the words inside each one; a piece ends with "?" if it holds one after its first character,
// else "!" likewise, else ".". The text after the last mark counts as in shuffleSentences.
std::string shuffleInsideSentences(std::string_view text, RandomGenerator& generator);

// The shuffle of the chosen mode; the snip size counts in mode Words only.
std::string shuffleText(std::string_view text, ShuffleMode mode, int snipSize,
                        RandomGenerator& generator);

// The shuffle command on the main text area.
std::optional<std::string> runShuffle(TextArea& area, Dialogs& dialogs, RandomGenerator& generator,
                                      ShuffleMode mode, int snipSize);

} // namespace zv
