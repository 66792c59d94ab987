#pragma once

#include "engine/text_file.h"

#include <optional>
#include <string>

namespace zv {

// The text area's start-up font, kept in "fdefaults.txt": one line, the face name, "|" and
// the character height in twips.
struct FontDefaults {
    std::string face;
    int twips = 0;
};

constexpr const char* FONT_DEFAULTS_FILE = "fdefaults.txt";

// The first line of the file split at its first "|"; a height that is not a number reads as
// 0 and a line without "|" is all height. Nothing when the file is missing or empty.
std::optional<FontDefaults> readFontDefaults(const std::string& path);

// Writes the one line, without a line end. Nothing on success.
std::optional<FileError> writeFontDefaults(const std::string& path, const FontDefaults& defaults);

} // namespace zv
