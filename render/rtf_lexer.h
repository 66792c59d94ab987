#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zv {

enum class RtfTokenKind {
    Text,          // a run of ordinary characters; the line ends of the source are never text
    ControlWord,   // a backslash, letters and an optional number
    ControlSymbol, // a backslash and one character that is not a letter
    HexByte,       // \' and two hexadecimal digits
    BrokenHex,     // \' without two hexadecimal digits: the lexer goes on right after the \'
    Binary,        // \binN and the N bytes after it
    GroupOpen,
    GroupClose,
    BackslashAtEnd, // a backslash that is the last byte of the text
};

struct RtfToken {
    RtfTokenKind kind = RtfTokenKind::Text;
    // The text run, the control word's name, the control symbol's character or the binary
    // bytes; a view into the lexed text.
    std::string_view text;
    std::size_t offset = 0; // where the token starts in the lexed text
    bool hasParameter = false;
    long long parameter = 0; // a control word's number, held within ±2^31
    unsigned char byte = 0;  // the byte of a HexByte
    bool cutShort = false;   // a BrokenHex with fewer than two bytes after it

    long long parameterOr(long long fallback) const { return hasParameter ? parameter : fallback; }
};

// The value of a hexadecimal digit of a \'xx, or -1 for any other character.
inline int rtfHexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Cuts RTF into tokens, one at a time, as the reader asks for them. Every input gives tokens
// to its end, in time linear in its length: the lexer keeps no state of groups or
// destinations, which are for its readers to interpret.
class RtfLexer {
  public:
    explicit RtfLexer(std::string_view rtf) : rtf_(rtf) {}

    // The next token, or false at the end of the text.
    bool next(RtfToken& token);

  private:
    void readTextRun(RtfToken& token);
    void readControl(RtfToken& token);
    void readControlWord(RtfToken& token);
    void readHexByte(RtfToken& token);

    std::string_view rtf_;
    std::size_t at_ = 0;
};

// The lexer is defined here, in the header, so that the readers' loops inline it: it runs once
// for every token.
namespace rtf_lexer_detail {

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The bytes that end a text run, looked up rather than compared one by one: text runs are
// most of a document.
inline constexpr std::array<bool, 256> TEXT_RUN_ENDS = [] {
    std::array<bool, 256> ends{};
    for (const char c : {'{', '}', '\\', '\r', '\n'})
        ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

// Real parameters are 16 or 32 bits; longer digit runs must neither overflow nor matter.
inline constexpr long long PARAMETER_LIMIT = 1LL << 31;

} // namespace rtf_lexer_detail

inline bool RtfLexer::next(RtfToken& token) {
    while (at_ < rtf_.size() && rtf_lexer_detail::isLineEnd(rtf_[at_]))
        ++at_;
    if (at_ >= rtf_.size())
        return false;
    token = RtfToken{};
    token.offset = at_;
    switch (rtf_[at_]) {
    case '{':
        token.kind = RtfTokenKind::GroupOpen;
        ++at_;
        break;
    case '}':
        token.kind = RtfTokenKind::GroupClose;
        ++at_;
        break;
    case '\\':
        readControl(token);
        break;
    default:
        readTextRun(token);
    }
    return true;
}

inline void RtfLexer::readTextRun(RtfToken& token) {
    const std::size_t start = at_;
    while (at_ < rtf_.size() &&
           !rtf_lexer_detail::TEXT_RUN_ENDS[static_cast<unsigned char>(rtf_[at_])])
        ++at_;
    token.kind = RtfTokenKind::Text;
    token.text = rtf_.substr(start, at_ - start);
}

inline void RtfLexer::readControl(RtfToken& token) {
    ++at_; // the backslash
    if (at_ >= rtf_.size()) {
        token.kind = RtfTokenKind::BackslashAtEnd;
        return;
    }
    const char first = rtf_[at_];
    if (rtf_lexer_detail::isLetter(first))
        return readControlWord(token);
    if (first == '\'')
        return readHexByte(token);
    token.kind = RtfTokenKind::ControlSymbol;
    token.text = rtf_.substr(at_++, 1);
}

inline void RtfLexer::readControlWord(RtfToken& token) {
    const std::size_t start = at_;
    while (at_ < rtf_.size() && rtf_lexer_detail::isLetter(rtf_[at_]))
        ++at_;
    token.kind = RtfTokenKind::ControlWord;
    token.text = rtf_.substr(start, at_ - start);
    const bool negative = at_ < rtf_.size() && rtf_[at_] == '-';
    if (negative)
        ++at_;
    long long parameter = 0;
    for (; at_ < rtf_.size() && rtf_lexer_detail::isDigit(rtf_[at_]); ++at_) {
        token.hasParameter = true;
        parameter = std::min(parameter * 10 + (rtf_[at_] - '0'), rtf_lexer_detail::PARAMETER_LIMIT);
    }
    token.parameter = negative ? -parameter : parameter;
    if (at_ < rtf_.size() && rtf_[at_] == ' ')
        ++at_; // the space that ends a control word belongs to it
    if (token.text == "bin") {
        // The data is raw bytes, braces and backslashes included; a count that is not above
        // zero announces none, one past the end of the text takes what there is.
        const std::size_t length =
            std::size_t(std::clamp<long long>(token.parameter, 0, (long long)(rtf_.size() - at_)));
        token.kind = RtfTokenKind::Binary;
        token.text = rtf_.substr(at_, length);
        at_ += length;
    }
}

inline void RtfLexer::readHexByte(RtfToken& token) {
    ++at_; // the apostrophe
    const std::size_t left = rtf_.size() - at_;
    const int high = left >= 1 ? rtfHexDigitValue(rtf_[at_]) : -1;
    const int low = left >= 2 ? rtfHexDigitValue(rtf_[at_ + 1]) : -1;
    if (high < 0 || low < 0) {
        token.kind = RtfTokenKind::BrokenHex;
        token.cutShort = left < 2;
        return;
    }
    token.kind = RtfTokenKind::HexByte;
    token.byte = static_cast<unsigned char>(high * 16 + low);
    at_ += 2;
}

} // namespace zv
