/*
 * Tests readRtf, which turns RTF into plain UTF-8 text with a status, and the rtfToText and
 * rtfReadFailure helpers built on that result. One parameterised table gives a named case for each
 * rule of the reader. Another table gives malformed inputs with their status and message; there
 * the text must be empty and rtfToText must give no value. Further tests cover a million levels of
 * nesting, reading with no state kept between calls, and random documents.
 */
#include "render/rtf_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zv {
namespace {

using namespace std::string_literals;

// The name becomes the gtest test name, so it may hold only letters, digits and underscores.
struct TextCase {
    const char* name;
    std::string rtf;
    std::string text;
};

class RtfReaderText : public testing::TestWithParam<TextCase> {};

// Every row must read with status Ok.
TEST_P(RtfReaderText, GivesThePlainText) {
    const RtfReadResult result = readRtf(GetParam().rtf);
    EXPECT_EQ(result.status, RtfReadStatus::Ok);
    EXPECT_EQ(result.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderText,
    testing::Values(
        TextCase{"FontTableDropped",
                 R"({\rtf1\ansi{\fonttbl{\f0\fnil Arial;}}\pard Hello\par World\par})",
                 "Hello\nWorld\n"},
        TextCase{"Empty", "", ""}, TextCase{"PlainTextOutsideGroups", "just text", "just text"},
        TextCase{"LineBreakIsALineFeed", R"({one\line two})", "one\ntwo"},
        TextCase{"KeywordsNotInTheTableGiveNothing",
                 R"({a\lquote b\rquote c\emdash d\bullet e\~f\-g})", "abcdefg"},
        TextCase{"TabAndQuotes", R"({\tab\ldblquote q\rdblquote})", "\t\"q\""},
        TextCase{"EscapedSymbols", R"({\{\}\\})", "{}\\"},
        TextCase{"PropertiesEatTheirSpace", R"({\b0 x\fs20 y\li-360 z})", "xyz"},
        TextCase{"KeywordEndedByOtherCharacter", R"({\b1x\par1})", "x\n"},
        TextCase{"MinusWithoutDigits", R"({\b-x})", "x"},
        TextCase{"RtfLineEndsIgnored", "{a\r\nb\nc\rd}", "abcd"},
        TextCase{"SkipUnknownDestination", R"({\*\unknownword text}after)", "after"},
        TextCase{"UnknownWithoutStarKept", R"({\unknownword text})", "text"},
        TextCase{"StarBeforeKnownKeywordKept", R"({\*\b text})", "text"},
        TextCase{"DestinationEndsWithItsGroup", R"({\info{\title T}{\author A}}Body)", "Body"},
        TextCase{"AllDestinationsSkipped",
                 R"({\colortbl x}{\stylesheet x}{\pict x}{\header x}{\footer x}{\footnote x}ok)",
                 "ok"},
        TextCase{"HexIsWindows1252", R"({\'e9\'E9\'80\'41\'93})",
                 "\xC3\xA9\xC3\xA9\xE2\x82\xAC"
                 "A\xE2\x80\x9C"},
        TextCase{"HexUndefinedByteIsItsControl", R"({\'81})", "\xC2\x81"},
        TextCase{"HexStateResumesAfterGroup", R"({\'{\'41}42})", "AB"},
        TextCase{"HalfHexDropped", R"({\'e}x)", "x"},
        TextCase{"HexInSkippedDestinationDropped", R"({\fonttbl\'e9}x)", "x"},
        TextCase{"UnicodeSkipsOneFallback", R"({\u8364?x})",
                 "\xE2\x82\xAC"
                 "x"},
        TextCase{"UnicodeNegativeNumber", R"({\u-4064?})", "\xEF\x80\xA0"},
        TextCase{"UnicodeHexFallback", R"({\u8220\'93x})",
                 "\xE2\x80\x9C"
                 "x"},
        TextCase{"UnicodeFallbackCount", R"({\uc2\u8364xyz})",
                 "\xE2\x82\xAC"
                 "z"},
        TextCase{"UnicodeNoFallback", R"({\uc0\u8364 x})",
                 "\xE2\x82\xAC"
                 "x"},
        TextCase{"FallbackCountScopedByGroup", R"({{\uc3 }\u233ab})",
                 "\xC3\xA9"
                 "b"},
        TextCase{"FallbackEndsAtKeyword", R"({\uc2\u233\par x})", "\xC3\xA9\nx"},
        TextCase{"SurrogatePairJoined", R"({\u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},
        TextCase{"LoneHighSurrogate", R"({\u55357?x})",
                 "\xEF\xBF\xBD"
                 "x"},
        TextCase{"LoneLowSurrogate", R"({\u56832?x})",
                 "\xEF\xBF\xBD"
                 "x"},
        TextCase{"UnicodeOutOfRange", R"({\u99999999?x})",
                 "\xEF\xBF\xBD"
                 "x"},
        TextCase{"BareUIsUnderline", R"({\u x})", "x"},
        TextCase{"BinaryBytesAreText", R"({\bin3 a}b}c)", "a}bc"},
        TextCase{"BinaryZeroIsNoData", R"({\bin0 x})", "x"},
        TextCase{"BinaryInSkippedDestination", R"({\fonttbl\bin2 }}}x)", "x"},
        TextCase{"NegativeBinaryCountIsNoData", R"({\bin-2 ab})", "ab"},
        TextCase{"PictureForOlderReadersSkipped", R"({a{\nonshppict{\pict 0f}alt}b})", "ab"},
        TextCase{"NulBytesKept", "{a\0b}"s, "a\0b"s},
        TextCase{"RawUtf8PassesThrough", "{caf\xC3\xA9 \xFF}", "caf\xC3\xA9 \xFF"},
        TextCase{"VeryLongKeyword", "{\\" + std::string(100000, 'k') + " x}", "x"},
        TextCase{"VeryLongParameter", "{\\b" + std::string(100000, '9') + " x}", "x"},
        TextCase{"VeryLongUnicodeParameter", "{\\u-" + std::string(1000, '9') + "?x}",
                 "\xEF\xBF\xBD"
                 "x"},
        TextCase{"KeywordAtTheVeryEnd", R"(x\par)", "x\n"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Byte positions in the messages count from 1. For example, in "}{" the stray brace is byte 1, and
// in "{\'zz}" the first z is byte 4.
struct FailureCase {
    const char* name;
    std::string rtf;
    RtfReadStatus status;
    std::string reason;
};

class RtfReaderFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(RtfReaderFailure, FailsWithItsCode) {
    const RtfReadResult result = readRtf(GetParam().rtf);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.text, "");
    // A failed read gives rtfToText no value at all, not the partial text.
    EXPECT_EQ(rtfToText(GetParam().rtf), std::nullopt);
    EXPECT_EQ(rtfReadFailure(result), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderFailure,
    testing::Values(FailureCase{"OneBraceTooMany", "{\\rtf1 text}}", RtfReadStatus::StackUnderflow,
                                "the \"}\" at byte 13 closes no group"},
                    FailureCase{"ClosingFirst", "}{", RtfReadStatus::StackUnderflow,
                                "the \"}\" at byte 1 closes no group"},
                    FailureCase{"UnclosedGroup", "{\\rtf1 text", RtfReadStatus::UnmatchedBrace,
                                "a group opened with \"{\" is still open at the end"},
                    FailureCase{"BackslashAtTheEnd", "{x}\\", RtfReadStatus::EndOfFile,
                                "the text ends right after a backslash"},
                    FailureCase{"InvalidHex", "{\\'zz}", RtfReadStatus::InvalidHex,
                                "\\' is not followed by two hexadecimal digits at byte 4"},
                    FailureCase{"HugeBinaryCount", "{\\bin99999999999999999999 abc}",
                                RtfReadStatus::UnmatchedBrace,
                                "a group opened with \"{\" is still open at the end"},
                    FailureCase{"MillionOpenBraces", std::string(1000000, '{'),
                                RtfReadStatus::UnmatchedBrace,
                                "a group opened with \"{\" is still open at the end"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(RtfReader, NestingHasNoLimit) {
    // A million braces each way must still read through to the text.
    const std::string deep(1000000, '{');
    const std::string closing(1000000, '}');
    EXPECT_EQ(rtfToText(deep + "deep" + closing), "deep");
    // Each closing group gives back the state its own opening saved, however many groups
    // around it saved the same one.
    EXPECT_EQ(rtfToText("{\\uc2 " + deep + "{\\uc0 \\u233 x}\\u233 ab}" + closing + "{\\fonttbl" +
                        deep + closing + "}c"),
              "\xC3\xA9x\xC3\xA9"
              "c");
}

// A read that fails inside \fonttbl must not leave the next call skipping text.
TEST(RtfReader, ReadsFreshStateEachTime) {
    EXPECT_EQ(rtfToText("{\\fonttbl x"), std::nullopt);
    EXPECT_EQ(rtfToText("y"), "y");
}

// Random documents built from the characters that steer the reader: whatever comes back,
// the read ends and a success never keeps more bytes than the document had plus the
// growth of decoded characters.
TEST(RtfReader, SurvivesRandomDocuments) {
    const std::string alphabet = "{}\\'*abuclinepartbf0123456789- ?\r\n\x00\xff\xc3"s;
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string rtf(random() % 64, ' ');
        for (char& c : rtf)
            c = alphabet[random() % alphabet.size()];
        const RtfReadResult result = readRtf(rtf);
        if (result.status == RtfReadStatus::Ok) {
            // The bound allows for escapes that decode longer than they are written; for example,
            // \'80 is four bytes and gives the three-byte euro sign.
            EXPECT_LE(result.text.size(), 3 * rtf.size()) << rtf;
        }
    }
}

} // namespace
} // namespace zv
