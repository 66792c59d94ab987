#include "render/rtf_lexer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zv {
namespace {

using namespace std::string_literals;

// The tokens of `rtf` in a short written form, each with the offset it starts at.
std::string tokensOf(std::string_view rtf) {
    std::string out;
    RtfLexer lexer(rtf);
    RtfToken token;
    while (lexer.next(token)) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(token.offset) + ':';
        const std::string text(token.text);
        switch (token.kind) {
        case RtfTokenKind::Text:
            out += "text(" + text + ")";
            break;
        case RtfTokenKind::ControlWord:
            out += "word(" + text;
            if (token.hasParameter)
                out += "," + std::to_string(token.parameter);
            out += ")";
            break;
        case RtfTokenKind::ControlSymbol:
            out += "symbol(" + text + ")";
            break;
        case RtfTokenKind::HexByte:
            out += "hex(" + std::to_string(token.byte) + ")";
            break;
        case RtfTokenKind::BrokenHex:
            out += token.cutShort ? "brokenhex(cut)" : "brokenhex";
            break;
        case RtfTokenKind::Binary:
            out += "binary(" + text + ")";
            break;
        case RtfTokenKind::GroupOpen:
            out += "{";
            break;
        case RtfTokenKind::GroupClose:
            out += "}";
            break;
        case RtfTokenKind::BackslashAtEnd:
            out += "backslash";
            break;
        }
    }
    return out;
}

TEST(RtfLexer, CutsTextIntoTokens) {
    const struct {
        std::string rtf;
        std::string tokens;
    } cases[] = {
        {"", ""},
        {"plain text", "0:text(plain text)"},
        {"{\\rtf1 a}", "0:{ 1:word(rtf,1) 7:text(a) 8:}"},
        // The space after a control word is its own; a second one is text.
        {"\\par  x", "0:word(par) 5:text( x)"},
        {"\\b0x\\i-12y\\fs-z",
         "0:word(b,0) 3:text(x) 4:word(i,-12) 9:text(y) 10:word(fs) 14:text(z)"},
        {"\\ul\\ulnone", "0:word(ul) 3:word(ulnone)"},
        // Line ends of the source are never text, not even inside a run.
        {"a\r\nb\nc\r", "0:text(a) 3:text(b) 5:text(c)"},
        {"\\\\\\{\\}\\~\\*\\\n", "0:symbol(\\) 2:symbol({) 4:symbol(}) 6:symbol(~) 8:symbol(*) "
                                 "10:symbol(\n)"},
        {"\\'e9\\'C3x", "0:hex(233) 4:hex(195) 8:text(x)"},
        // A broken \' leaves what follows it to be read as usual.
        {"\\'zz", "0:brokenhex 2:text(zz)"},
        {"\\'e}", "0:brokenhex 2:text(e) 3:}"},
        {"\\'4", "0:brokenhex(cut) 2:text(4)"},
        {"\\'", "0:brokenhex(cut)"},
        {"\\bin3 a}\\b", "0:binary(a}\\) 9:text(b)"},
        {"\\bin0 x", "0:binary() 6:text(x)"},
        {"\\bin x", "0:binary() 5:text(x)"},
        {"\\bin-2 ab", "0:binary() 7:text(ab)"},
        {"\\bin9 ab", "0:binary(ab)"},
        {"x\\", "0:text(x) 1:backslash"},
        {"\\u-10179?\\uc2", "0:word(u,-10179) 8:text(?) 9:word(uc,2)"},
        {"\\b99999999999999999999 x", "0:word(b,2147483648) 23:text(x)"},
        {"\\b-99999999999999999999", "0:word(b,-2147483648)"},
        {"n\0l\xFF"s, "0:text(n\0l\xFF)"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tokensOf(c.rtf), c.tokens) << c.rtf;
}

// Whatever the bytes, every token moves on and points into the text, so a read ends after at
// most one token per byte.
TEST(RtfLexer, EveryTokenMovesOnInsideTheText) {
    const std::string alphabet = "{}\\'*abinuc09-e ?\r\n\x00\xff"s;
    std::mt19937 random(3);
    for (int round = 0; round < 20000; ++round) {
        std::string rtf(random() % 40, ' ');
        for (char& c : rtf)
            c = alphabet[random() % alphabet.size()];
        RtfLexer lexer(rtf);
        RtfToken token;
        std::size_t tokens = 0;
        std::size_t nextOffset = 0;
        while (lexer.next(token)) {
            ASSERT_LE(++tokens, rtf.size()) << rtf;
            ASSERT_GE(token.offset, nextOffset) << rtf;
            ASSERT_LT(token.offset, rtf.size()) << rtf;
            if (!token.text.empty()) {
                ASSERT_GE(token.text.data(), rtf.data() + token.offset) << rtf;
                ASSERT_LE(token.text.data() + token.text.size(), rtf.data() + rtf.size()) << rtf;
            }
            nextOffset = token.offset + 1;
        }
    }
}

} // namespace
} // namespace zv
