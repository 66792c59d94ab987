#include "render/rtf_reader.h"

#include "render/rtf_group_stack.h"
#include "render/text_encoding.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zv {
namespace {

enum class KeywordKind {
    character,     // stands for one text character
    destination,   // the rest of the group is not text
    property,      // formatting only; never changes the text
    binary,        // "bin": raw bytes follow
    skipUnknown,   // "*": skip the group if the next keyword is unknown
    hex,           // "'": two hexadecimal digits follow
    unicode,       // "u": a Unicode character with a number, the underline property without
    fallbackCount, // "uc": how many characters stand in for each Unicode character
};

struct Keyword {
    std::string_view name;
    KeywordKind kind;
    char character = 0;
};

// Sorted by name once, then searched by halving.
const std::vector<Keyword>& keywordTable() {
    static const std::vector<Keyword> table = [] {
        using K = KeywordKind;
        std::vector<Keyword> keywords = {
            {"par", K::character, '\n'},
            {"line", K::character, '\n'},
            {"tab", K::character, '\t'},
            {"ldblquote", K::character, '"'},
            {"rdblquote", K::character, '"'},
            {"{", K::character, '{'},
            {"}", K::character, '}'},
            {"\\", K::character, '\\'},

            {"author", K::destination},
            {"buptim", K::destination},
            {"colortbl", K::destination},
            {"comment", K::destination},
            {"creatim", K::destination},
            {"doccomm", K::destination},
            {"fonttbl", K::destination},
            {"footer", K::destination},
            {"footerf", K::destination},
            {"footerl", K::destination},
            {"footerr", K::destination},
            {"footnote", K::destination},
            {"ftncn", K::destination},
            {"ftnsep", K::destination},
            {"ftnsepc", K::destination},
            {"header", K::destination},
            {"headerf", K::destination},
            {"headerl", K::destination},
            {"headerr", K::destination},
            {"info", K::destination},
            {"keywords", K::destination},
            {"operator", K::destination},
            {"pict", K::destination},
            {"printim", K::destination},
            {"revtim", K::destination},
            {"rxe", K::destination},
            {"stylesheet", K::destination},
            {"subject", K::destination},
            {"tc", K::destination},
            {"title", K::destination},
            {"txe", K::destination},
            {"xe", K::destination},

            {"bin", K::binary},
            {"*", K::skipUnknown},
            {"'", K::hex},
            {"u", K::unicode},
            {"uc", K::fallbackCount},

            {"b", K::property},
            {"i", K::property},
            {"li", K::property},
            {"ri", K::property},
            {"fi", K::property},
            {"cols", K::property},
            {"sbknone", K::property},
            {"sbkcol", K::property},
            {"sbkeven", K::property},
            {"sbkodd", K::property},
            {"sbkpage", K::property},
            {"pgnx", K::property},
            {"pgny", K::property},
            {"pgndec", K::property},
            {"pgnucrm", K::property},
            {"pgnlcrm", K::property},
            {"pgnucltr", K::property},
            {"pgnlcltr", K::property},
            {"qc", K::property},
            {"ql", K::property},
            {"qr", K::property},
            {"qj", K::property},
            {"paperw", K::property},
            {"paperh", K::property},
            {"margl", K::property},
            {"margr", K::property},
            {"margt", K::property},
            {"margb", K::property},
            {"pgnstart", K::property},
            {"facingp", K::property},
            {"landscape", K::property},
        };
        std::sort(keywords.begin(), keywords.end(),
                  [](const Keyword& a, const Keyword& b) { return a.name < b.name; });
        return keywords;
    }();
    return table;
}

const Keyword* findKeyword(std::string_view name) {
    const std::vector<Keyword>& table = keywordTable();
    const auto found = std::lower_bound(
        table.begin(), table.end(), name,
        [](const Keyword& keyword, std::string_view wanted) { return keyword.name < wanted; });
    return found != table.end() && found->name == name ? &*found : nullptr;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Parameters are clamped here: real ones are 16 or 32 bits, and longer digit runs must
// neither overflow nor matter.
constexpr long long PARAMETER_LIMIT = 1LL << 31;

class RtfTextReader {
  public:
    explicit RtfTextReader(std::string_view rtf) : rtf_(rtf) { text_.reserve(rtf.size()); }

    RtfReadStatus read();
    std::string takeText() { return std::move(text_); }
    // After a failed read: the byte the reader stopped on, or the length for a text that
    // ended with groups open.
    std::size_t stoppedAt() const { return stoppedAt_; }

  private:
    enum class Destination { normal, skip };
    enum class InputState { normal, binary, hex };

    struct Group {
        Destination destination;
        InputState input;
        int fallbackCount;
        bool operator==(const Group& other) const {
            return destination == other.destination && input == other.input &&
                   fallbackCount == other.fallbackCount;
        }
    };

    void openGroup();
    RtfReadStatus closeGroup();
    RtfReadStatus readKeyword();
    void applyKeyword(std::string_view name, bool hasParameter, long long parameter);
    RtfReadStatus hexDigit(char c);
    void readPlainRun();

    bool keepsNextCharacter();
    void keepByte(char byte);
    void keepUnicode(char32_t character);
    void flushHighSurrogate();

    std::string_view rtf_;
    std::size_t position_ = 0;
    std::size_t stoppedAt_ = 0;
    std::string text_;
    RtfGroupStack<Group> groups_;

    Destination destination_ = Destination::normal;
    InputState input_ = InputState::normal;
    bool skipUnknown_ = false;
    long long binaryLeft_ = 0;
    int hexDigits_ = 0;
    int hexValue_ = 0;
    int fallbackCount_ = 1;      // \uc, kept per group
    long long fallbackLeft_ = 0; // stand-in characters still to drop after a \u
    char32_t highSurrogate_ = 0; // first half of a pair waiting for its second
};

RtfReadStatus RtfTextReader::read() {
    while (position_ < rtf_.size()) {
        const char c = rtf_[position_++];
        if (input_ == InputState::binary) {
            if (--binaryLeft_ == 0)
                input_ = InputState::normal;
            keepByte(c);
            continue;
        }
        RtfReadStatus status = RtfReadStatus::ok;
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            status = closeGroup();
            break;
        case '\\':
            status = readKeyword();
            break;
        case '\r':
        case '\n':
            break;
        default:
            if (input_ == InputState::hex) {
                status = hexDigit(c);
            } else {
                --position_;
                readPlainRun();
            }
        }
        if (status != RtfReadStatus::ok) {
            stoppedAt_ = position_ - 1;
            return status;
        }
    }
    if (!groups_.empty()) {
        stoppedAt_ = rtf_.size();
        return RtfReadStatus::unmatchedBrace;
    }
    flushHighSurrogate();
    return RtfReadStatus::ok;
}

void RtfTextReader::openGroup() {
    groups_.push({destination_, input_, fallbackCount_});
    input_ = InputState::normal;
    fallbackLeft_ = 0;
}

RtfReadStatus RtfTextReader::closeGroup() {
    if (groups_.empty())
        return RtfReadStatus::stackUnderflow;
    const Group group = groups_.pop();
    destination_ = group.destination;
    input_ = group.input;
    fallbackCount_ = group.fallbackCount;
    fallbackLeft_ = 0;
    return RtfReadStatus::ok;
}

RtfReadStatus RtfTextReader::readKeyword() {
    if (position_ >= rtf_.size())
        return RtfReadStatus::endOfFile;
    const std::size_t start = position_++;
    if (!isLetter(rtf_[start])) { // a control symbol: one character, no parameter
        applyKeyword(rtf_.substr(start, 1), false, 0);
        return RtfReadStatus::ok;
    }
    while (position_ < rtf_.size() && isLetter(rtf_[position_]))
        ++position_;
    const std::string_view name = rtf_.substr(start, position_ - start);
    bool negative = false;
    if (position_ < rtf_.size() && rtf_[position_] == '-') {
        negative = true;
        ++position_;
    }
    bool hasParameter = false;
    long long parameter = 0;
    while (position_ < rtf_.size() && isDigit(rtf_[position_])) {
        hasParameter = true;
        parameter = std::min(parameter * 10 + (rtf_[position_++] - '0'), PARAMETER_LIMIT);
    }
    if (position_ < rtf_.size() && rtf_[position_] == ' ')
        ++position_;
    applyKeyword(name, hasParameter, negative ? -parameter : parameter);
    return RtfReadStatus::ok;
}

void RtfTextReader::applyKeyword(std::string_view name, bool hasParameter, long long parameter) {
    const Keyword* keyword = findKeyword(name);
    // Only a \'xx can stand in for a Unicode character; any other keyword ends the stand-ins.
    if (!keyword || keyword->kind != KeywordKind::hex)
        fallbackLeft_ = 0;
    if (!keyword) {
        if (skipUnknown_)
            destination_ = Destination::skip;
        skipUnknown_ = false;
        return;
    }
    skipUnknown_ = false;
    const bool normal = destination_ == Destination::normal;
    switch (keyword->kind) {
    case KeywordKind::character:
        keepByte(keyword->character);
        break;
    case KeywordKind::destination:
        destination_ = Destination::skip;
        break;
    case KeywordKind::property:
        break;
    case KeywordKind::binary:
        binaryLeft_ = parameter < 0 ? -parameter : parameter;
        if (binaryLeft_ > 0)
            input_ = InputState::binary;
        break;
    case KeywordKind::skipUnknown:
        skipUnknown_ = normal;
        break;
    case KeywordKind::hex:
        if (normal) {
            input_ = InputState::hex;
            hexDigits_ = 0;
            hexValue_ = 0;
        }
        break;
    case KeywordKind::unicode:
        if (normal && hasParameter) {
            // Characters past U+7FFF are written as negative 16-bit numbers.
            const long long code = parameter < 0 ? parameter + 0x10000 : parameter;
            keepUnicode(code < 0 || code > 0x10FFFF ? 0xFFFD : char32_t(code));
            fallbackLeft_ = fallbackCount_;
        }
        break;
    case KeywordKind::fallbackCount:
        fallbackCount_ = hasParameter ? int(std::max(parameter, 0LL)) : 1;
        break;
    }
}

RtfReadStatus RtfTextReader::hexDigit(char c) {
    const int value = hexDigitValue(c);
    if (value < 0)
        return RtfReadStatus::invalidHex;
    hexValue_ = hexValue_ * 16 + value;
    if (++hexDigits_ == 2) {
        input_ = InputState::normal;
        const auto byte = static_cast<unsigned char>(hexValue_);
        // A group that opened inside the hex state returns to it on closing and needs two
        // fresh digits.
        hexDigits_ = 0;
        hexValue_ = 0;
        if (keepsNextCharacter())
            appendUtf8(text_, windows1252Character(byte));
    }
    return RtfReadStatus::ok;
}

// Ordinary characters up to the next brace, backslash or line end, taken in one go.
void RtfTextReader::readPlainRun() {
    std::size_t end = position_;
    while (end < rtf_.size()) {
        const char c = rtf_[end];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n')
            break;
        ++end;
    }
    while (position_ < end && fallbackLeft_ > 0 && destination_ == Destination::normal) {
        --fallbackLeft_;
        ++position_;
    }
    if (destination_ == Destination::normal && position_ < end) {
        flushHighSurrogate();
        text_.append(rtf_.substr(position_, end - position_));
    }
    position_ = end;
}

// Drops the character in a skipped destination or when it stands in for a Unicode character.
bool RtfTextReader::keepsNextCharacter() {
    if (destination_ == Destination::skip)
        return false;
    if (fallbackLeft_ > 0) {
        --fallbackLeft_;
        return false;
    }
    flushHighSurrogate();
    return true;
}

void RtfTextReader::keepByte(char byte) {
    if (keepsNextCharacter())
        text_ += byte;
}

void RtfTextReader::keepUnicode(char32_t character) {
    const bool high = character >= 0xD800 && character <= 0xDBFF;
    const bool low = character >= 0xDC00 && character <= 0xDFFF;
    if (low && highSurrogate_ != 0) {
        appendUtf8(text_, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (character - 0xDC00));
        highSurrogate_ = 0;
        return;
    }
    flushHighSurrogate();
    if (high)
        highSurrogate_ = character;
    else
        appendUtf8(text_, character); // a lone low half comes out as U+FFFD
}

// A first half of a pair that no second half followed.
void RtfTextReader::flushHighSurrogate() {
    if (highSurrogate_ != 0) {
        appendUtf8(text_, 0xFFFD);
        highSurrogate_ = 0;
    }
}

} // namespace

RtfReadResult readRtf(std::string_view rtf) {
    RtfTextReader reader(rtf);
    RtfReadResult result;
    result.status = reader.read();
    if (result.status == RtfReadStatus::ok)
        result.text = reader.takeText();
    else
        result.stoppedAt = reader.stoppedAt();
    return result;
}

std::string rtfReadFailure(const RtfReadResult& result) {
    const std::string where = "at byte " + std::to_string(result.stoppedAt + 1);
    switch (result.status) {
    case RtfReadStatus::stackUnderflow:
        return "the \"}\" " + where + " closes no group";
    case RtfReadStatus::unmatchedBrace:
        return "a group opened with \"{\" is still open at the end";
    case RtfReadStatus::invalidHex:
        return "\\' is not followed by two hexadecimal digits " + where;
    case RtfReadStatus::endOfFile:
        return "the text ends right after a backslash";
    case RtfReadStatus::ok:
        break;
    }
    return "";
}

std::optional<std::string> rtfToText(std::string_view rtf) {
    RtfReadResult result = readRtf(rtf);
    if (result.status != RtfReadStatus::ok)
        return std::nullopt;
    return std::move(result.text);
}

} // namespace zv
