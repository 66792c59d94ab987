/*
 * Converts an HTML fragment into an RTF document for the text area, handling a fixed set of tags
 * and attributes and dropping all others. convert scans for tag starts. Text between tags goes
 * through textRun, which collapses white space and escapes RTF characters, and each tag goes
 * through tag. tag takes the tag's RTF and kind from applyTag and, for grouping tags, pushes or
 * pops the style stack around an RTF group. Fonts and colours are collected into tables as they
 * are met and written ahead of the body by document once the scan ends. A closing group tag with
 * no open group fails the whole conversion.
 */
#include "render/html_rtf_converter.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace zv {
namespace {

// ASCII-only tests, independent of the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetterOrDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// HTML's own rule: "<" opens a tag only before a letter, "/", "!" or "?"; any other "<" (as in
// "1 < 2") is text.
std::size_t nextTagStart(std::string_view html, std::size_t from) {
    for (std::size_t open = html.find('<', from); open != std::string_view::npos;
         open = html.find('<', open + 1)) {
        // A "<" at the very end is followed by nothing, is treated as if a space followed it, and
        // so stays text.
        const char next = open + 1 < html.size() ? html[open + 1] : ' ';
        const bool letter = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
        if (letter || next == '/' || next == '!' || next == '?')
            return open;
    }
    return std::string_view::npos;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
// Only ASCII capitals change; bytes above 127 are left as they are.
char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return lowerCase(c); });
    return lower;
}

std::size_t skipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

// The leading whole number of a value, as C's atoi reads it, held within the int range.
int wholeNumber(std::string_view value) {
    std::size_t at = skipSpaces(value, 0);
    bool negative = false;
    if (at < value.size() && (value[at] == '-' || value[at] == '+'))
        negative = value[at++] == '-';
    long long number = 0;
    for (; at < value.size() && isDigit(value[at]); ++at)
        number = std::min(number * 10 + (value[at] - '0'), 1LL + INT_MAX);
    number = negative ? -number : number;
    return int(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

// Finds `name` anywhere in the attribute text (so "color" also matches inside "bgcolor") and
// reads the value after `separator`: quoted, or a run of letters, digits and "-". Without
// the separator the name counts as present with an empty value, unless `separatorRequired`.
std::optional<std::string_view> lookUp(std::string_view attributes, std::string_view name,
                                       char separator, bool separatorRequired) {
    // Only the first occurrence of the name is read.
    std::size_t at = attributes.find(name);
    if (at == std::string_view::npos)
        return std::nullopt;
    at = skipSpaces(attributes, at + name.size());
    if (at >= attributes.size() || attributes[at] != separator) {
        if (separatorRequired)
            return std::nullopt;
        // For example "nowrap" with no "=" after it gives an empty value; this lets attribute
        // treat a bare flag as present.
        return std::string_view();
    }
    at = skipSpaces(attributes, at + 1);
    std::size_t end = at;
    if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
        // An unclosed quote makes the value run to the end of the attribute text.
        end = std::min(attributes.find(attributes[at], at + 1), attributes.size());
        ++at;
    } else {
        while (end < attributes.size() &&
               (isLetterOrDigit(attributes[end]) || attributes[end] == '-'))
            ++end;
    }
    return attributes.substr(at, std::min(end - at, MAX_ATTRIBUTE_VALUE));
}

std::optional<std::string_view> attribute(std::string_view attributes, std::string_view name) {
    return lookUp(attributes, name, '=', false);
}

std::optional<std::string_view> styleProperty(std::string_view attributes, std::string_view name) {
    return lookUp(attributes, name, ':', true);
}

// Half-points of the default font's logical height; the negative heights of pixel-sized
// fonts fall through to the last case.
int halfPointsForHeight(int height) {
    // For example height 20 gives 36 half-points, height 9 gives 18, and a pixel height of -13
    // gives 24.
    static const int steps[][2] = {{36, 72}, {24, 48}, {18, 36}, {16, 32},
                                   {14, 28}, {12, 24}, {10, 20}, {8, 18}};
    for (const auto& step : steps)
        if (height >= step[0])
            return step[1];
    return 24;
}

// Half-points of a font tag's size attribute, 1 to 7.
int halfPointsForSize(int size) {
    static const int halfPoints[] = {15, 20, 24, 27, 36, 48, 72};
    // For example size 3 gives 24; 0, 8 and a negative size also give 24.
    return size >= 1 && size <= 7 ? halfPoints[size - 1] : 24;
}

void appendNumber(std::string& out, std::string_view controlWord, long long number) {
    out += controlWord;
    out += std::to_string(number);
}

// A face name goes into the font table as RTF text, so its own braces and backslashes must
// not end the table early, nor its semicolons the face's entry.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == ';') {
            // A semicolon goes in as a hex escape, so it is read as part of the face name rather
            // than as the end of the entry.
            out += "\\'3b";
            continue;
        }
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
}

// One level of the style that HTML groups set. The colours are indexes into the converter's colour
// list (0 the text colour, 1 the background), and the margins are in pixels.
struct TextStyle {
    std::string face;
    int size = 24; // half-points
    int textColour = 0;
    int backgroundColour = 1;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
};

// GroupOpening saves the style and opens an RTF group; GroupClosing restores the saved style and
// closes the group; Plain only writes the tag's RTF.
enum class TagKind { Plain, GroupOpening, GroupClosing };

// Each object converts one fragment: convert appends to body_ and never resets it, and the font
// and colour tables grow across everything it has read.
class HtmlRtfConverter {
  public:
    HtmlRtfConverter(const FontDescription& defaultFont, Colour text, Colour background,
                     const SystemLook& look);
    std::optional<std::string> convert(std::string_view html);

  private:
    void textRun(std::string_view run);
    void emitText(char c);
    bool tag(std::string_view rawText);
    TagKind applyTag(std::string_view name, std::string_view attributes, bool previousBrokeLine);
    void applyBody(std::string_view attributes);
    void applyFont(std::string_view attributes);
    void applyDiv(std::string_view attributes, bool previousBrokeLine);
    void applyTable(std::string_view attributes);
    void applyCol(std::string_view attributes);
    void emitStyleChanges(const TextStyle& before);
    void breakLine() { lineBroken_ = atSpace_ = true; }
    long long twips(int pixels) const { return (long long)pixels * twipsPerPixel_; }
    int colourIndex(std::string_view value);
    int fontIndex(const std::string& face);
    std::string document() const;

    // A reference: the look must outlive the converter, which the free function convert ensures by
    // using a temporary.
    const SystemLook& look_;
    // Integer division: 96 pixels per inch gives 15 twips per pixel, 120 gives 12 and 144 gives
    // 10.
    int twipsPerPixel_;
    int defaultHalfPoints_;
    std::string defaultStyle_; // "\b" and "\i" of a bold or italic default font
    std::vector<std::string> fonts_;
    // Faces are matched without regard to case, and the first spelling met is the one written:
    // "Arial" and "ARIAL" share one index.
    std::unordered_map<std::string, int> fontIndexByLowerFace_;
    std::vector<Colour> colours_;
    // Maps each colour to its first index, so a colour met again adds no new table entry.
    std::unordered_map<Colour, int> colourIndexByValue_;
    TextStyle style_;
    // The styles in force before each open group, restored one per closing tag.
    std::vector<TextStyle> stack_;
    // Set by tags that break the line and cleared by text and by every other tag; p and div read
    // it to avoid writing a second paragraph break, and spaces after a break are dropped.
    bool lineBroken_ = false;
    bool atSpace_ = true; // leading white space is dropped
    // The output ends in a control word's number with no delimiter (the document header
    // ends in "\fs24"): a digit or space written next would be read as part of it.
    bool controlWordOpen_ = true;
    // The running right edge of the current row's cells, built up by each col tag.
    long long cellRightEdge_ = 0; // twips
    std::string body_;
    // Buffers reused by every tag to hold the tag's lower-cased text and the RTF it produces.
    std::string tagText_;
    std::string tagRtf_;
};

HtmlRtfConverter::HtmlRtfConverter(const FontDescription& defaultFont, Colour text,
                                   Colour background, const SystemLook& look)
    : look_(look),
      // A screen that reports no resolution is taken as the usual 96 pixels per inch.
      twipsPerPixel_(1440 / (look.pixelsPerInch > 0 ? look.pixelsPerInch : 96)),
      defaultHalfPoints_(defaultFont.halfPoints > 0 ? defaultFont.halfPoints
                                                    : halfPointsForHeight(defaultFont.height)),
      defaultStyle_(std::string(defaultFont.bold ? "\\b" : "") +
                    (defaultFont.italic ? "\\i" : "")) {
    style_.face = defaultFont.face.substr(0, MAX_FACE_NAME);
    style_.size = defaultHalfPoints_;
    // The default face becomes font 0, the font that the document header names as its default.
    fontIndex(style_.face);
    // In the written colour table these become entries 1 and 2, after the table's leading empty
    // entry; that is why colour indexes are written plus one.
    colours_ = {text, background};
    colourIndexByValue_.emplace(background, 1);
    colourIndexByValue_[text] = 0; // the first entry wins when both colours are the same
}

std::optional<std::string> HtmlRtfConverter::convert(std::string_view html) {
    body_.reserve(std::max<std::size_t>(2 * html.size(), 1000));
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = nextTagStart(html, at);
        // A length of npos takes the rest of the input as text.
        textRun(html.substr(at, open == std::string_view::npos ? open : open - at));
        if (open == std::string_view::npos)
            break;
        const std::size_t close = html.find('>', open + 1);
        // An unclosed "<" makes everything after it the tag's text, and the scan ends there.
        const std::size_t end = close == std::string_view::npos ? html.size() : close;
        if (!tag(html.substr(open + 1, end - open - 1)))
            return std::nullopt;
        if (close == std::string_view::npos)
            break;
        at = close + 1;
    }
    return document();
}

// Text characters that stand for themselves, neither white space nor RTF's own.
bool isPlainTextCharacter(char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\\' && c != '{' && c != '}';
}

void HtmlRtfConverter::textRun(std::string_view run) {
    for (std::size_t i = 0; i < run.size(); ++i) {
        const char c = run[i];
        if (isPlainTextCharacter(c)) {
            // Words with single spaces between them are written as they stand, and after the
            // first character nothing more is delimited: the rest go across whole.
            std::size_t end = i + 1;
            while (end < run.size() &&
                   (isPlainTextCharacter(run[end]) || (run[end] == ' ' && end + 1 < run.size() &&
                                                       isPlainTextCharacter(run[end + 1]))))
                ++end;
            // Only the first character needs the delimiter check; once it is written no control
            // word is open, so the rest is appended directly.
            emitText(c);
            body_.append(run, i + 1, end - i - 1);
            lineBroken_ = atSpace_ = false;
            i = end - 1;
            continue;
        }
        switch (c) {
        case ' ':
        case '\t':
            // A space or tab right after a line break, or after another space, is dropped.
            if (!lineBroken_ && !atSpace_)
                emitText(' ');
            atSpace_ = true;
            break;
        case '\n':
            // A line feed becomes a space unless one was just written. It does not set atSpace_,
            // which convertedTextOfTagFree and tagFreeFragmentOf both rely on.
            if (!atSpace_)
                emitText(' ');
            break;
        // Carriage returns are dropped, so CR LF counts as a single line feed.
        case '\r':
            break;
        case '\\':
        case '{':
        case '}':
            // Every character that is not plain falls into one of these cases, so the switch needs
            // no default.
            emitText('\\');
            body_ += c;
            atSpace_ = false;
            break;
        }
    }
}

void HtmlRtfConverter::emitText(char c) {
    // Example: after the header's "\fs24", the text "12" would be read as "\fs2412", so a
    // delimiting space is inserted first. A space written as text would itself be taken as the
    // delimiter, so it gets an extra one as well.
    if (controlWordOpen_ && (isDigit(c) || c == ' '))
        body_ += ' ';
    controlWordOpen_ = false;
    body_ += c;
}

bool HtmlRtfConverter::tag(std::string_view rawText) {
    // The whole tag is lower-cased, attribute values included, so faces and colour names reach the
    // apply functions in lower case.
    tagText_.assign(rawText.substr(0, MAX_TAG_TEXT));
    std::transform(tagText_.begin(), tagText_.end(), tagText_.begin(),
                   [](char c) { return lowerCase(c); });
    const std::string_view text = tagText_;
    std::size_t nameEnd = 0;
    // The name is a leading run of "/", letters and digits. "FONT color=red" gives "font" and
    // "color=red"; a comment "!--" gives an empty name, which produces nothing.
    while (nameEnd < text.size() && (text[nameEnd] == '/' || isLetterOrDigit(text[nameEnd])))
        ++nameEnd;
    const std::string_view name = text.substr(0, std::min(nameEnd, MAX_TAG_NAME));
    const std::string_view attributes = text.substr(skipSpaces(text, nameEnd));

    // The style before this tag is what a matching closing tag restores. previousBrokeLine lets p
    // and div know whether a break came just before, and clearing lineBroken_ leaves it set only
    // if this tag breaks the line.
    const TextStyle before = style_;
    const bool previousBrokeLine = lineBroken_;
    lineBroken_ = false;
    tagRtf_.clear();
    const std::size_t bodySize = body_.size();
    switch (applyTag(name, attributes, previousBrokeLine)) {
    case TagKind::GroupOpening:
        // Colours from a style attribute apply to any group-opening tag. The search covers the
        // whole attribute text, not only the style value.
        if (attributes.find("style=") != std::string_view::npos) {
            if (const auto colour = styleProperty(attributes, "color"))
                style_.textColour = colourIndex(*colour);
            if (const auto colour = styleProperty(attributes, "background-color"))
                style_.backgroundColour = colourIndex(*colour);
        }
        stack_.push_back(before);
        // The order is the group's brace, then the tag's own RTF, then the style changes the tag
        // made.
        body_ += '{';
        body_ += tagRtf_;
        emitStyleChanges(before);
        break;
    case TagKind::GroupClosing:
        // A closing tag with no group open makes convert give nothing at all.
        if (stack_.empty())
            return false;
        style_ = std::move(stack_.back());
        stack_.pop_back();
        body_ += tagRtf_;
        // Closing tags that write RTF of their own (such as "\par " for div) write it inside the
        // group, before the brace.
        body_ += "}\r\n";
        break;
    case TagKind::Plain:
        body_ += tagRtf_;
        break;
    }
    // A tag that writes nothing leaves the previous state. For example "\cellx1500" ends in a
    // digit and keeps a control word open, while "\b1 " does not.
    if (body_.size() > bodySize)
        controlWordOpen_ = isDigit(body_.back());
    return true;
}

TagKind HtmlRtfConverter::applyTag(std::string_view name, std::string_view attributes,
                                   bool previousBrokeLine) {
    // Tags not listed here fall through as Plain with no RTF and vanish. The closing b, i and u
    // tags are also Plain: they switch the property off rather than restoring a saved style.
    if (name == "b" || name == "strong") {
        tagRtf_ = "\\b1 ";
    } else if (name == "i") {
        tagRtf_ = "\\i1 ";
    } else if (name == "u") {
        tagRtf_ = "\\ul1 ";
    } else if (name == "br") {
        tagRtf_ = "\\line ";
        breakLine();
    } else if (name == "p") {
        // One paragraph break after a line break, two otherwise.
        tagRtf_ = previousBrokeLine ? "\\par " : "\\par\\par ";
        breakLine();
    } else if (name == "body") {
        applyBody(attributes);
        return TagKind::GroupOpening;
    } else if (name == "font") {
        applyFont(attributes);
        return TagKind::GroupOpening;
    } else if (name == "a" || name == "span") {
        return TagKind::GroupOpening;
    } else if (name == "div") {
        applyDiv(attributes, previousBrokeLine);
        return TagKind::GroupOpening;
    } else if (name == "table") {
        applyTable(attributes);
        return TagKind::GroupOpening;
    } else if (name == "col") {
        applyCol(attributes);
    } else if (name == "tr") {
        tagRtf_ = "\\intbl ";
        atSpace_ = true;
    } else if (name == "td") {
        tagRtf_ = "\\par ";
        atSpace_ = true;
    } else if (name == "/b" || name == "/strong") {
        tagRtf_ = "\\b0 ";
    } else if (name == "/i") {
        tagRtf_ = "\\i0 ";
    } else if (name == "/u") {
        tagRtf_ = "\\ulnone ";
    } else if (name == "/tr") {
        tagRtf_ = "\\row ";
        atSpace_ = true;
    } else if (name == "/td") {
        tagRtf_ = "\\cell ";
        atSpace_ = true;
    } else if (name == "/body" || name == "/font" || name == "/a" || name == "/span") {
        return TagKind::GroupClosing;
    } else if (name == "/div") {
        tagRtf_ = "\\par ";
        breakLine();
        return TagKind::GroupClosing;
    } else if (name == "/table") {
        breakLine();
        return TagKind::GroupClosing;
    }
    return TagKind::Plain;
}

void HtmlRtfConverter::applyBody(std::string_view attributes) {
    // Each margin that is not given defaults to 8 pixels, which is 120 twips at 96 pixels per
    // inch.
    if (const auto colour = attribute(attributes, "bgcolor"))
        style_.backgroundColour = colourIndex(*colour);
    const auto margin = [&](std::string_view name) {
        const auto value = attribute(attributes, name);
        return value ? wholeNumber(*value) : 8;
    };
    style_.marginLeft = margin("leftmargin");
    style_.marginRight = margin("rightmargin");
    style_.marginTop = margin("topmargin");
    style_.marginBottom = margin("bottommargin");
    appendNumber(tagRtf_, "\\margt", twips(style_.marginTop));
    appendNumber(tagRtf_, "\\margb", twips(style_.marginBottom));
    appendNumber(tagRtf_, "\\li", twips(style_.marginLeft));
    appendNumber(tagRtf_, "\\ri", twips(style_.marginRight));
}

void HtmlRtfConverter::applyFont(std::string_view attributes) {
    if (const auto colour = attribute(attributes, "color"))
        style_.textColour = colourIndex(*colour);
    if (const auto size = attribute(attributes, "size"))
        style_.size = halfPointsForSize(wholeNumber(*size));
    if (const auto face = attribute(attributes, "face"))
        style_.face = std::string(face->substr(0, MAX_FACE_NAME));
}

void HtmlRtfConverter::applyDiv(std::string_view attributes, bool previousBrokeLine) {
    // A div starts a new paragraph unless a break was just written. Only the four alignment values
    // are recognised.
    if (!previousBrokeLine) {
        tagRtf_ = "\\par ";
        breakLine();
    }
    if (const auto align = attribute(attributes, "align")) {
        if (*align == "center")
            tagRtf_ += "\\qc ";
        else if (*align == "left")
            tagRtf_ += "\\ql ";
        else if (*align == "right")
            tagRtf_ += "\\qr ";
        else if (*align == "justify")
            tagRtf_ += "\\qj ";
    }
    if (attribute(attributes, "nowrap"))
        tagRtf_ += "\\nowwrap ";
}

void HtmlRtfConverter::applyTable(std::string_view attributes) {
    const auto value = attribute(attributes, "border");
    // The border number is written as the width unchanged, not converted to twips.
    const int border = value ? wholeNumber(*value) : 0;
    tagRtf_ = "\\par\\trowd \\trgaph108\\trleft-108";
    for (const char* side : {"\\trbrdrt", "\\trbrdrl", "\\trbrdrb", "\\trbrdrr"}) {
        tagRtf_ += side;
        appendNumber(tagRtf_, "\\brdrs\\brdrw", border);
        tagRtf_ += ' ';
    }
    // Starting each table at edge 0 makes the col widths of its first row add up from the row's
    // left.
    cellRightEdge_ = 0;
    atSpace_ = true;
}

void HtmlRtfConverter::applyCol(std::string_view attributes) {
    // Held far inside the range of long long however many columns a row has.
    constexpr long long edgeLimit = 1LL << 60;
    const auto value = attribute(attributes, "width");
    // Example at 15 twips per pixel: col widths 100 and 50 give "\cellx1500" and then
    // "\cellx2250".
    cellRightEdge_ =
        std::clamp(cellRightEdge_ + twips(value ? wholeNumber(*value) : 0), -edgeLimit, edgeLimit);
    tagRtf_ = "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs"
              "\\clbrdrb\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs";
    appendNumber(tagRtf_, "\\cellx", cellRightEdge_);
    atSpace_ = true;
}

void HtmlRtfConverter::emitStyleChanges(const TextStyle& before) {
    // Only properties that differ from the saved style are written, and colours are offset by one
    // for the colour table's leading entry. The trailing space ends the last number so the text
    // that follows is not read into it.
    const std::size_t start = body_.size();
    if (style_.textColour != before.textColour)
        appendNumber(body_, "\\cf", style_.textColour + 1);
    if (style_.backgroundColour != before.backgroundColour)
        appendNumber(body_, "\\highlight", style_.backgroundColour + 1);
    if (style_.size != before.size)
        appendNumber(body_, "\\fs", style_.size);
    if (style_.face != before.face)
        appendNumber(body_, "\\f", fontIndex(style_.face));
    if (body_.size() > start)
        body_ += ' ';
}

int HtmlRtfConverter::colourIndex(std::string_view value) {
    Colour colour = rgb(0, 0, 0);
    // Example: "#ff8000" gives red 255, green 128, blue 0. "#1234567" keeps its last six digits,
    // 234567. The first non-hex character ends the number, and names not listed below, such as
    // "red", give black.
    if (!value.empty() && value[0] == '#') {
        std::uint32_t number = 0; // RRGGBB; only the last six digits fit
        for (std::size_t at = 1; at < value.size(); ++at) {
            const char c = lowerCase(value[at]);
            const int digit = isDigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                break;
            number = (number << 4 | std::uint32_t(digit)) & 0xFFFFFF;
        }
        colour = rgb(int(number >> 16), int(number >> 8), int(number));
    } else if (value == "window") {
        colour = look_.window;
    } else if (value == "windowtext") {
        colour = look_.windowText;
    } else if (value == "buttonface") {
        colour = look_.buttonFace;
    } else if (value == "buttontext") {
        colour = look_.buttonText;
    }
    // A colour already in the table keeps its first index; only a new one is appended.
    const auto [found, added] = colourIndexByValue_.emplace(colour, int(colours_.size()));
    if (added)
        colours_.push_back(colour);
    return found->second;
}

int HtmlRtfConverter::fontIndex(const std::string& face) {
    const auto [found, added] = fontIndexByLowerFace_.emplace(lowerCase(face), int(fonts_.size()));
    if (added)
        fonts_.push_back(face);
    return found->second;
}

// The font table lists each face once as font N, in the order met. The colour table opens with an
// empty entry before the collected colours.
std::string HtmlRtfConverter::document() const {
    std::string rtf;
    rtf.reserve(body_.size() + 64 * (fonts_.size() + colours_.size()) + 100);
    rtf += "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        appendNumber(rtf, "{\\f", (long long)i);
        rtf += "\\fnil\\fcharset0 ";
        appendEscaped(rtf, fonts_[i]);
        rtf += ";}";
    }
    rtf += "}{\\colortbl ;";
    for (Colour colour : colours_) {
        appendNumber(rtf, "\\red", redOf(colour));
        appendNumber(rtf, "\\green", greenOf(colour));
        appendNumber(rtf, "\\blue", blueOf(colour));
        rtf += ';';
    }
    rtf += '}';
    // The style goes before the size, whose number ends the header open for the body's text.
    rtf += "\\pard\\plain\\tx0";
    rtf += defaultStyle_;
    appendNumber(rtf, "\\fs", defaultHalfPoints_);
    rtf += body_;
    rtf += '}';
    return rtf;
}

} // namespace

std::optional<std::string> convert(std::string_view html, const FontDescription& defaultFont,
                                   Colour text, Colour background, const SystemLook& look) {
    return HtmlRtfConverter(defaultFont, text, background, look).convert(html);
}

bool holdsTag(std::string_view html) {
    return nextTagStart(html, 0) != std::string_view::npos;
}

// The white space rules of HtmlRtfConverter::textRun, whose escapes and delimiters the reader
// takes back out.
std::optional<std::string> convertedTextOfTagFree(std::string_view html) {
    // Text without tags is returned as the converter would show it; anything holding a tag gives
    // nothing, so the caller converts it fully.
    if (holdsTag(html))
        return std::nullopt;
    std::string text;
    text.reserve(html.size());
    // Stretches of bytes shown as they stand go across whole; only tabs, line feeds, carriage
    // returns and spaces after white space are looked at one by one.
    std::size_t copied = 0;
    bool atSpace = true; // leading white space is dropped
    const auto take = [&](std::size_t i) {
        const char c = html[i];
        const bool space = c == ' ';
        // A byte stays in place if it is a space after non-space, any byte above a space, or a
        // control character other than tab, line feed and carriage return, all of which textRun
        // writes as plain. lineBroken_ plays no part, since only tags set it.
        if ((space && !atSpace) || static_cast<unsigned char>(c) > ' ' ||
            (c != '\t' && c != '\n' && c != '\r' && !space)) {
            atSpace = space;
            return;
        }
        // A whitespace byte to be collapsed first flushes the bytes kept in place before it.
        text.append(html, copied, i - copied);
        copied = i + 1;
        // A tab, line feed or space after text becomes one space, and a carriage return is
        // dropped. A line feed leaves atSpace as it was, just as in textRun.
        if ((space || c == '\t' || c == '\n') && !atSpace)
            text += ' ';
        atSpace = atSpace || space || c == '\t';
    };
    // Eight bytes at a time: those without a control character and without a space after a
    // space or after the white space before them stand as they are.
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highBits = 0x8080808080808080;
    std::size_t i = 0;
    while (i < html.size()) {
        if (i + 8 <= html.size()) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, html.data() + i, 8);
            // Flags bytes below a space, that is, control bytes including tab, line feed and
            // carriage return. Borrows can flag extra bytes, but those only send the block the
            // slow way.
            const std::uint64_t controls = (bytes - ones * ' ') & ~bytes & highBits;
            const std::uint64_t notSpaces = bytes ^ (ones * ' ');
            const std::uint64_t spaces = (notSpaces - ones) & ~notSpaces & highBits;
            // spaces & (spaces << 8) is non-zero when any two neighbouring bytes are both spaces.
            // A block passes whole only with no control bytes, no double space, and no leading
            // space after white space.
            if (controls == 0 && (spaces & (spaces << 8)) == 0 && !(atSpace && html[i] == ' ')) {
                // After a block that passes whole, only its last byte decides whether the next
                // byte follows a space.
                atSpace = html[i + 7] == ' ';
                i += 8;
                continue;
            }
        }
        // Blocks that fail the test, and the final bytes short of eight, go through take one at a
        // time.
        for (const std::size_t end = std::min(i + 8, html.size()); i < end; ++i)
            take(i);
    }
    // Flushes the bytes kept in place after the last collapsed white space.
    text.append(html, copied);
    return text;
}

std::string tagFreeFragmentOf(std::string_view text) {
    std::string fragment(text);
    // Shown text can hold two spaces in a row, since a line feed followed by a space gives two.
    // The converter would collapse "a  b" to "a b", but each line feed becomes its own space, so
    // "a\n\nb" converts back to "a  b".
    for (std::size_t run = fragment.find("  "); run != std::string::npos;
         run = fragment.find("  ", run)) {
        const std::size_t end = std::min(fragment.find_first_not_of(' ', run), fragment.size());
        std::fill(fragment.begin() + std::ptrdiff_t(run), fragment.begin() + std::ptrdiff_t(end),
                  '\n');
        // The search resumes after the run, which now holds no spaces.
        run = end;
    }
    return fragment;
}

} // namespace zv
