#include "render/rtf_reader.h"

#include "render/rtf_destinations.h"
#include "render/rtf_group_stack.h"
#include "render/rtf_lexer.h"
#include "render/text_encoding.h"

#include <algorithm>
#include <vector>

namespace zv {
namespace {

enum class KeywordKind {
    Character,     // stands for one text character
    Destination,   // the rest of the group is not text
    Property,      // formatting only; never changes the text
    SkipUnknown,   // "*": skip the group if the next keyword is unknown
    Unicode,       // "u": a Unicode character with a number, the underline property without
    FallbackCount, // "uc": how many characters stand in for each Unicode character
};

struct Keyword {
    std::string_view name;
    KeywordKind kind;
    char character = 0;
};

// The order of names byte by byte, compared here rather than by a call per comparison: names
// are short and mostly differ in their first byte.
bool nameBefore(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    }
    return a.size() < b.size();
}

// Sorted by name once, then searched by halving.
const std::vector<Keyword>& keywordTable() {
    static const std::vector<Keyword> table = [] {
        using K = KeywordKind;
        std::vector<Keyword> keywords = {
            {"par", K::Character, '\n'},
            {"line", K::Character, '\n'},
            {"tab", K::Character, '\t'},
            {"ldblquote", K::Character, '"'},
            {"rdblquote", K::Character, '"'},
            {"{", K::Character, '{'},
            {"}", K::Character, '}'},
            {"\\", K::Character, '\\'},

            // No use for the tables here: they hold no text.
            {"colortbl", K::Destination},
            {"fonttbl", K::Destination},

            {"*", K::SkipUnknown},
            {"u", K::Unicode},
            {"uc", K::FallbackCount},

            {"b", K::Property},
            {"i", K::Property},
            {"li", K::Property},
            {"ri", K::Property},
            {"fi", K::Property},
            {"cols", K::Property},
            {"sbknone", K::Property},
            {"sbkcol", K::Property},
            {"sbkeven", K::Property},
            {"sbkodd", K::Property},
            {"sbkpage", K::Property},
            {"pgnx", K::Property},
            {"pgny", K::Property},
            {"pgndec", K::Property},
            {"pgnucrm", K::Property},
            {"pgnlcrm", K::Property},
            {"pgnucltr", K::Property},
            {"pgnlcltr", K::Property},
            {"qc", K::Property},
            {"ql", K::Property},
            {"qr", K::Property},
            {"qj", K::Property},
            {"paperw", K::Property},
            {"paperh", K::Property},
            {"margl", K::Property},
            {"margr", K::Property},
            {"margt", K::Property},
            {"margb", K::Property},
            {"pgnstart", K::Property},
            {"facingp", K::Property},
            {"landscape", K::Property},
        };
        for (const std::string_view destination : RTF_SKIPPED_DESTINATIONS)
            keywords.push_back({destination, K::Destination});
        std::sort(keywords.begin(), keywords.end(),
                  [](const Keyword& a, const Keyword& b) { return nameBefore(a.name, b.name); });
        return keywords;
    }();
    return table;
}

const Keyword* findKeyword(std::string_view name) {
    const std::vector<Keyword>& table = keywordTable();
    const auto found = std::lower_bound(table.begin(), table.end(), name,
                                        [](const Keyword& keyword, std::string_view wanted) {
                                            return nameBefore(keyword.name, wanted);
                                        });
    return found != table.end() && !nameBefore(name, found->name) ? &*found : nullptr;
}

class RtfTextReader {
  public:
    explicit RtfTextReader(std::string_view rtf) : lexer_(rtf), rtfLength_(rtf.size()) {
        text_.reserve(rtf.size());
    }

    RtfReadStatus read();
    std::string takeText() { return std::move(text_); }
    // After a failed read: the byte the reader stopped on, or the length for a text that
    // ended with groups open.
    std::size_t stoppedAt() const { return stoppedAt_; }

  private:
    enum class Destination { Normal, Skip };
    // A \' without its two digits takes them, one by one, from the text that follows.
    enum class InputState { Normal, Hex };

    struct Group {
        Destination destination;
        InputState input;
        int fallbackCount;
        bool operator==(const Group& other) const {
            return destination == other.destination && input == other.input &&
                   fallbackCount == other.fallbackCount;
        }
    };

    RtfReadStatus take(const RtfToken& token);
    void openGroup();
    RtfReadStatus closeGroup(const RtfToken& token);
    void applyKeyword(std::string_view name, bool hasParameter, long long parameter);
    void applyHex(const RtfToken& token);
    void applyBinary(std::string_view data);
    RtfReadStatus readText(const RtfToken& token);
    void addHexDigit(int value);
    void keepRun(std::string_view run);

    bool keepsNextCharacter();
    void keepByte(char byte);
    void keepUnicode(char32_t character);
    void flushHighSurrogate();

    RtfLexer lexer_;
    std::size_t rtfLength_;
    std::size_t stoppedAt_ = 0;
    std::string text_;
    RtfGroupStack<Group> groups_;

    Destination destination_ = Destination::Normal;
    InputState input_ = InputState::Normal;
    bool skipUnknown_ = false;
    int hexDigits_ = 0;
    int hexValue_ = 0;
    int fallbackCount_ = 1;      // \uc, kept per group
    long long fallbackLeft_ = 0; // stand-in characters still to drop after a \u
    char32_t highSurrogate_ = 0; // first half of a pair waiting for its second
};

RtfReadStatus RtfTextReader::read() {
    RtfToken token;
    while (lexer_.next(token)) {
        const RtfReadStatus status = take(token);
        if (status != RtfReadStatus::Ok)
            return status;
    }
    if (!groups_.empty()) {
        stoppedAt_ = rtfLength_;
        return RtfReadStatus::UnmatchedBrace;
    }
    flushHighSurrogate();
    return RtfReadStatus::Ok;
}

RtfReadStatus RtfTextReader::take(const RtfToken& token) {
    switch (token.kind) {
    case RtfTokenKind::Text:
        return readText(token);
    case RtfTokenKind::GroupOpen:
        openGroup();
        break;
    case RtfTokenKind::GroupClose:
        return closeGroup(token);
    case RtfTokenKind::ControlWord:
        applyKeyword(token.text, token.hasParameter, token.parameter);
        break;
    case RtfTokenKind::ControlSymbol:
        applyKeyword(token.text, false, 0);
        break;
    case RtfTokenKind::HexByte:
    case RtfTokenKind::BrokenHex:
        applyHex(token);
        break;
    case RtfTokenKind::Binary:
        applyBinary(token.text);
        break;
    case RtfTokenKind::BackslashAtEnd:
        stoppedAt_ = token.offset;
        return RtfReadStatus::EndOfFile;
    }
    return RtfReadStatus::Ok;
}

void RtfTextReader::openGroup() {
    groups_.push({destination_, input_, fallbackCount_});
    input_ = InputState::Normal;
    fallbackLeft_ = 0;
}

RtfReadStatus RtfTextReader::closeGroup(const RtfToken& token) {
    if (groups_.empty()) {
        stoppedAt_ = token.offset;
        return RtfReadStatus::StackUnderflow;
    }
    const Group group = groups_.pop();
    destination_ = group.destination;
    input_ = group.input;
    fallbackCount_ = group.fallbackCount;
    fallbackLeft_ = 0;
    return RtfReadStatus::Ok;
}

void RtfTextReader::applyKeyword(std::string_view name, bool hasParameter, long long parameter) {
    const Keyword* keyword = findKeyword(name);
    // Only a \'xx can stand in for a Unicode character; any other keyword ends the stand-ins.
    fallbackLeft_ = 0;
    if (!keyword) {
        if (skipUnknown_)
            destination_ = Destination::Skip;
        skipUnknown_ = false;
        return;
    }
    skipUnknown_ = false;
    const bool normal = destination_ == Destination::Normal;
    switch (keyword->kind) {
    case KeywordKind::Character:
        keepByte(keyword->character);
        break;
    case KeywordKind::Destination:
        destination_ = Destination::Skip;
        break;
    case KeywordKind::Property:
        break;
    case KeywordKind::SkipUnknown:
        skipUnknown_ = normal;
        break;
    case KeywordKind::Unicode:
        if (normal && hasParameter) {
            // Characters past U+7FFF are written as negative 16-bit numbers.
            const long long code = parameter < 0 ? parameter + 0x10000 : parameter;
            keepUnicode(code < 0 || code > 0x10FFFF ? 0xFFFD : char32_t(code));
            fallbackLeft_ = fallbackCount_;
        }
        break;
    case KeywordKind::FallbackCount:
        fallbackCount_ = hasParameter ? int(std::max(parameter, 0LL)) : 1;
        break;
    }
}

// A broken \' leaves the hex state waiting for digits in the text after it. In a skipped
// destination a \' starts no hex state, and the digits of a whole one only finish a \' left
// waiting before it.
void RtfTextReader::applyHex(const RtfToken& token) {
    skipUnknown_ = false;
    if (destination_ == Destination::Normal) {
        input_ = InputState::Hex;
        hexDigits_ = 0;
        hexValue_ = 0;
    }
    if (token.kind == RtfTokenKind::HexByte) {
        for (const int digit : {token.byte >> 4, token.byte & 0xF})
            if (input_ == InputState::Hex)
                addHexDigit(digit);
    }
}

// The bytes are kept as text; they end a \' still waiting for its digits.
void RtfTextReader::applyBinary(std::string_view data) {
    fallbackLeft_ = 0;
    skipUnknown_ = false;
    if (data.empty())
        return;
    input_ = InputState::Normal;
    if (destination_ == Destination::Normal) {
        flushHighSurrogate();
        text_.append(data);
    }
}

RtfReadStatus RtfTextReader::readText(const RtfToken& token) {
    std::string_view run = token.text;
    while (input_ == InputState::Hex && !run.empty()) {
        const int value = rtfHexDigitValue(run.front());
        if (value < 0) {
            stoppedAt_ = token.offset + (token.text.size() - run.size());
            return RtfReadStatus::InvalidHex;
        }
        addHexDigit(value);
        run.remove_prefix(1);
    }
    keepRun(run);
    return RtfReadStatus::Ok;
}

void RtfTextReader::addHexDigit(int value) {
    hexValue_ = hexValue_ * 16 + value;
    if (++hexDigits_ == 2) {
        input_ = InputState::Normal;
        const auto byte = static_cast<unsigned char>(hexValue_);
        // A group that opened inside the hex state returns to it on closing and needs two
        // fresh digits.
        hexDigits_ = 0;
        hexValue_ = 0;
        if (keepsNextCharacter())
            appendUtf8(text_, windows1252Character(byte));
    }
}

// Ordinary characters, less those that stand in for a Unicode character before them.
void RtfTextReader::keepRun(std::string_view run) {
    if (destination_ != Destination::Normal || run.empty())
        return;
    const std::size_t fallback =
        fallbackLeft_ > 0 ? std::size_t(std::min<long long>(fallbackLeft_, run.size())) : 0;
    fallbackLeft_ -= fallback;
    run.remove_prefix(fallback);
    if (!run.empty()) {
        flushHighSurrogate();
        text_.append(run);
    }
}

// Drops the character in a skipped destination or when it stands in for a Unicode character.
bool RtfTextReader::keepsNextCharacter() {
    if (destination_ == Destination::Skip)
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
    if (result.status == RtfReadStatus::Ok)
        result.text = reader.takeText();
    else
        result.stoppedAt = reader.stoppedAt();
    return result;
}

std::string rtfReadFailure(const RtfReadResult& result) {
    const std::string where = "at byte " + std::to_string(result.stoppedAt + 1);
    switch (result.status) {
    case RtfReadStatus::StackUnderflow:
        return "the \"}\" " + where + " closes no group";
    case RtfReadStatus::UnmatchedBrace:
        return "a group opened with \"{\" is still open at the end";
    case RtfReadStatus::InvalidHex:
        return "\\' is not followed by two hexadecimal digits " + where;
    case RtfReadStatus::EndOfFile:
        return "the text ends right after a backslash";
    case RtfReadStatus::Ok:
        break;
    }
    return "";
}

std::optional<std::string> rtfToText(std::string_view rtf) {
    RtfReadResult result = readRtf(rtf);
    if (result.status != RtfReadStatus::Ok)
        return std::nullopt;
    return std::move(result.text);
}

} // namespace zv
