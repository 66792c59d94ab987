/*
 * Reads and writes the one-line font defaults file, a face name and a height in twips parted by
 * "|".
 */
#include "app/shell/font_defaults.h"

#include <cstdlib>

namespace zv {

std::optional<FontDefaults> readFontDefaults(const std::string& path) {
    const auto text = readTextFile(path, 1);
    if (!text || text->empty())
        return std::nullopt;
    // Only the text before the first line end counts; any further lines are ignored.
    const std::string line = text->substr(0, text->find('\n'));
    const std::size_t bar = line.find('|');
    FontDefaults defaults;
    if (bar != std::string::npos)
        defaults.face = line.substr(0, bar);
    const std::string height = bar == std::string::npos ? line : line.substr(bar + 1);
    // strtol reads only the leading digits: "Arial|240x" gives 240, "Arial|" gives 0, and "240"
    // alone gives an empty face and 240.
    defaults.twips = int(std::strtol(height.c_str(), nullptr, 10));
    return defaults;
}

std::optional<FileError> writeFontDefaults(const std::string& path, const FontDefaults& defaults) {
    return writeTextFile(path, defaults.face + "|" + std::to_string(defaults.twips),
                         LinkAtPath::Replaced);
}

} // namespace zv
