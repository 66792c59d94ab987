#pragma once

#include <cstdint>
#include <string>

namespace zv {

// A colour as the system stores it: red in the low byte, green in the middle, blue in the high
// byte.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return Colour(red & 0xFF) | Colour(green & 0xFF) << 8 | Colour(blue & 0xFF) << 16;
}
constexpr int redOf(Colour c) {
    return c & 0xFF;
}
constexpr int greenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

struct FontDescription {
    std::string face;
    int height = 0; // the system's logical height; negative means character height in pixels
    // When above 0, the font's exact size, which the converter takes in place of the size its
    // height maps to: a font the user chose keeps its size.
    int halfPoints = 0;
    // The style of a font the user chose, in which the whole result is shown.
    bool bold = false;
    bool italic = false;
};

// The system settings that shape how a result is shown: the default GUI font, the screen's
// pixels per inch and the four system colours that HTML colour names may refer to.
struct SystemLook {
    FontDescription guiFont{"Sans Serif", -16};
    int pixelsPerInch = 96;
    Colour window = rgb(0xFF, 0xFF, 0xFF);
    Colour windowText = rgb(0, 0, 0);
    Colour buttonFace = rgb(0xF0, 0xF0, 0xF0);
    Colour buttonText = rgb(0, 0, 0);
};

} // namespace zv
