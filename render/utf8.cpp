/*
 * Counts, cuts and repairs UTF-8 text, and turns Windows-1252 bytes into UTF-8. Counting and
 * cutting only look for bytes that are not continuation bytes, so they never check whether a
 * sequence is well formed. Repair and the well-formed prefix length both rest on sequenceLength,
 * which checks the lead byte and narrows the range allowed for the second byte. The Windows-1252
 * conversion maps each byte through windows1252Character and appends it with appendUtf8.
 */
#include "render/utf8.h"

#include "render/text_encoding.h"

namespace zv {

namespace {

// The three-byte UTF-8 form of U+FFFD, appended once for each ill-formed stretch.
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

bool isContinuation(unsigned char byte) {
    // Continuation bytes have the bit pattern 10xxxxxx, that is 0x80 to 0xBF.
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence at `at`, or 0 with `consumed` set to the bytes of
// its longest ill-formed beginning (at least 1), which one replacement character stands for.
std::size_t sequenceLength(std::string_view bytes, std::size_t at, std::size_t& consumed) {
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    consumed = 1;
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // Lead bytes 0xC0, 0xC1, 0xF5 to 0xFF and stray continuation bytes fall through to the final
    // else and count as one bad byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrowed second-byte ranges reject overlong forms (E0 and F0), encoded surrogates
        // (ED) and values past U+10FFFF (F4). For example, ED A0 80 fails at A0, so only ED is
        // consumed, and A0 and 80 then give a replacement each: three in all.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= bytes.size())
            return 0;
        const unsigned char byte = static_cast<unsigned char>(bytes[at + k]);
        const bool fits = k == 1 ? byte >= low && byte <= high : isContinuation(byte);
        if (!fits)
            return 0;
        // The count grows only after a byte fits, so a sequence cut short, such as E2 82 at the
        // end of the text, consumes both bytes and becomes a single replacement.
        consumed = k + 1;
    }
    return length;
}

// Whether a character begins at byte `at`.
bool startsCharacter(std::string_view text, std::size_t at) {
    // Byte 0 always counts as a start, so leading stray continuation bytes form one character
    // together.
    return at == 0 || !isContinuation(static_cast<unsigned char>(text[at]));
}

} // namespace

std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    // For example, "\x80\x80a" counts 2: byte 0 and 'a'.
    for (std::size_t at = 0; at < text.size(); ++at)
        count += startsCharacter(text, at);
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        // Stops at the start of character number count+1, counting from one. For "a\xC3\xA9 b"
        // with count 2, the loop breaks at the space at byte 3 and gives "a\xC3\xA9". A count of 0
        // gives an empty view, and a count past the end gives the whole text.
        if (startsCharacter(text, end) && seen++ == count)
            break;
    }
    return text.substr(0, end);
}

std::string_view lastCharacters(std::string_view text, std::size_t count) {
    std::size_t start = text.size();
    // Walks back until count starts have been passed, so continuation bytes stay with the lead
    // byte before them. A count of 0 gives an empty view at the end.
    for (std::size_t seen = 0; start > 0 && seen < count;) {
        --start;
        seen += startsCharacter(text, start);
    }
    return text.substr(start);
}

std::string replaceInvalidUtf8(std::string_view bytes) {
    std::string text;
    // The reserved size is only a first guess: each bad byte grows to three.
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t consumed = 0;
        const std::size_t length = sequenceLength(bytes, at, consumed);
        if (length > 0) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            text.append(REPLACEMENT_CHARACTER);
            at += consumed;
        }
    }
    return text;
}

std::size_t wellFormedUtf8Length(std::string_view bytes) {
    std::size_t at = 0;
    std::size_t consumed = 0;
    while (at < bytes.size()) {
        const std::size_t length = sequenceLength(bytes, at, consumed);
        // Stops at the first ill-formed sequence, so a sequence cut short at the end is left out
        // of the length.
        if (length == 0)
            break;
        at += length;
    }
    return at;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    // A first guess only: bytes from 0x80 up take two or three bytes each in UTF-8, and the string
    // grows past this when needed.
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes)
        appendUtf8(text, windows1252Character(static_cast<unsigned char>(byte)));
    return text;
}

} // namespace zv
