#pragma once

#include "engine/dialogs.h"
#include "render/text_area.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

enum class FragmentType { Prefix, Suffix };

// Cuts every word longer than fragmentSize characters down to its first (Prefix) or last
// (Suffix) fragmentSize characters; shorter words, empty ones included, stay whole. Every
// word, the last one too, gives one entry followed by one space. Punctuation, line feeds and
// tabs inside a word count as characters; a cut never splits a UTF-8 character.
std::string shredWords(std::string_view text, FragmentType type, int fragmentSize);

// The shred command on a track's text area; it makes no minimum-text check.
std::optional<std::string> runShredder(TextArea& area, Dialogs& dialogs, FragmentType type,
                                       int fragmentSize);

} // namespace zv
