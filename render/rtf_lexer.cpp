#include "render/rtf_lexer.h"

#include <algorithm>
#include <array>

namespace zv {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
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

// The bytes that end a text run, looked up rather than compared one by one: text runs are
// most of a document.
constexpr std::array<bool, 256> TEXT_RUN_ENDS = [] {
    std::array<bool, 256> ends{};
    for (const char c : {'{', '}', '\\', '\r', '\n'})
        ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

// Real parameters are 16 or 32 bits; longer digit runs must neither overflow nor matter.
constexpr long long PARAMETER_LIMIT = 1LL << 31;

} // namespace

bool RtfLexer::next(RtfToken& token) {
    while (at_ < rtf_.size() && isLineEnd(rtf_[at_]))
        ++at_;
    if (at_ >= rtf_.size())
        return false;
    token = RtfToken{};
    token.offset = at_;
    switch (rtf_[at_]) {
    case '{':
        token.kind = RtfTokenKind::groupOpen;
        ++at_;
        break;
    case '}':
        token.kind = RtfTokenKind::groupClose;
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

void RtfLexer::readTextRun(RtfToken& token) {
    const std::size_t start = at_;
    while (at_ < rtf_.size() && !TEXT_RUN_ENDS[static_cast<unsigned char>(rtf_[at_])])
        ++at_;
    token.kind = RtfTokenKind::text;
    token.text = rtf_.substr(start, at_ - start);
}

void RtfLexer::readControl(RtfToken& token) {
    ++at_; // the backslash
    if (at_ >= rtf_.size()) {
        token.kind = RtfTokenKind::backslashAtEnd;
        return;
    }
    const char first = rtf_[at_];
    if (isLetter(first))
        return readControlWord(token);
    if (first == '\'')
        return readHexByte(token);
    token.kind = RtfTokenKind::controlSymbol;
    token.text = rtf_.substr(at_++, 1);
}

void RtfLexer::readControlWord(RtfToken& token) {
    const std::size_t start = at_;
    while (at_ < rtf_.size() && isLetter(rtf_[at_]))
        ++at_;
    token.kind = RtfTokenKind::controlWord;
    token.text = rtf_.substr(start, at_ - start);
    const bool negative = at_ < rtf_.size() && rtf_[at_] == '-';
    if (negative)
        ++at_;
    long long parameter = 0;
    for (; at_ < rtf_.size() && isDigit(rtf_[at_]); ++at_) {
        token.hasParameter = true;
        parameter = std::min(parameter * 10 + (rtf_[at_] - '0'), PARAMETER_LIMIT);
    }
    token.parameter = negative ? -parameter : parameter;
    if (at_ < rtf_.size() && rtf_[at_] == ' ')
        ++at_; // the space that ends a control word belongs to it
    if (token.text == "bin") {
        // The data is raw bytes, braces and backslashes included; a count that is not above
        // zero announces none, one past the end of the text takes what there is.
        const std::size_t length =
            std::size_t(std::clamp<long long>(token.parameter, 0, (long long)(rtf_.size() - at_)));
        token.kind = RtfTokenKind::binary;
        token.text = rtf_.substr(at_, length);
        at_ += length;
    }
}

void RtfLexer::readHexByte(RtfToken& token) {
    ++at_; // the apostrophe
    const std::size_t left = rtf_.size() - at_;
    const int high = left >= 1 ? hexDigitValue(rtf_[at_]) : -1;
    const int low = left >= 2 ? hexDigitValue(rtf_[at_ + 1]) : -1;
    if (high < 0 || low < 0) {
        token.kind = RtfTokenKind::brokenHex;
        token.cutShort = left < 2;
        return;
    }
    token.kind = RtfTokenKind::hexByte;
    token.byte = static_cast<unsigned char>(high * 16 + low);
    at_ += 2;
}

} // namespace zv
