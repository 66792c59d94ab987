#pragma once

#include <cstddef>
#include <string_view>

namespace zv {

enum class RtfTokenKind {
    text,          // a run of ordinary characters; the line ends of the source are never text
    controlWord,   // a backslash, letters and an optional number
    controlSymbol, // a backslash and one character that is not a letter
    hexByte,       // \' and two hexadecimal digits
    brokenHex,     // \' without two hexadecimal digits: the lexer goes on right after the \'
    binary,        // \binN and the N bytes after it
    groupOpen,
    groupClose,
    backslashAtEnd, // a backslash that is the last byte of the text
};

struct RtfToken {
    RtfTokenKind kind = RtfTokenKind::text;
    // The text run, the control word's name, the control symbol's character or the binary
    // bytes; a view into the lexed text.
    std::string_view text;
    std::size_t offset = 0; // where the token starts in the lexed text
    bool hasParameter = false;
    long long parameter = 0; // a control word's number, held within ±2^31
    unsigned char byte = 0;  // the byte of a hexByte
    bool cutShort = false;   // a brokenHex with fewer than two bytes after it

    long long parameterOr(long long fallback) const { return hasParameter ? parameter : fallback; }
};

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

} // namespace zv
