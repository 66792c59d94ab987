#pragma once

#include "render/system_look.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Longer texts are cut to these lengths: the text of a tag between "<" and ">", a tag name,
// an attribute value and a face name.
constexpr std::size_t MAX_TAG_TEXT = 134;
constexpr std::size_t MAX_TAG_NAME = 15;
constexpr std::size_t MAX_ATTRIBUTE_VALUE = 127;
constexpr std::size_t MAX_FACE_NAME = 31;

// Turns an HTML fragment into a complete RTF document in `defaultFont`, with `text` and
// `background` as the first two colours. Only a small set of tags is understood (b, strong,
// i, u, br, p, body, font, a, span, div, table, col, tr, td and their closing tags); every
// other tag produces nothing and no character entity is decoded. Fails, giving nothing,
// when a closing tag finds no open group to close.
std::optional<std::string> convert(std::string_view html, const FontDescription& defaultFont,
                                   Colour text, Colour background, const SystemLook& look);

// Whether a "<" of the fragment opens a tag.
bool holdsTag(std::string_view html);

// The text the RTF reader reads out of convert(html) for a fragment without tags, found without
// writing the document: runs of spaces and tabs shown as one space, line feeds as spaces,
// carriage returns dropped. Nothing for a fragment with a tag.
std::optional<std::string> convertedTextOfTagFree(std::string_view html);

// A fragment that converts to the same document as every fragment without tags whose converted
// text is `text`, for a converted text that holds no tag: the text itself, each run of two or
// more spaces written as line feeds, which show as one space each where spaces would be joined.
// The converter writes nothing of a fragment without tags but the text it shows.
std::string tagFreeFragmentOf(std::string_view text);

} // namespace zv
