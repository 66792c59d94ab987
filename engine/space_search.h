#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zv {

// Searches for the spaces of a text eight bytes at a time. Words are short, so most searches end
// at the first look, where a call of memchr would cost more than the search itself.

namespace space_search {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte read is the lowest");

// The eight bytes at `at`, the first one lowest.
inline std::uint64_t eightBytesAt(std::string_view text, std::size_t at) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data() + at, 8);
    return bytes;
}

constexpr std::uint64_t ONES = 0x0101010101010101;

// The high bit of each byte that is a space, exactly: no carry crosses a byte.
inline std::uint64_t spaceBits(std::uint64_t bytes) {
    constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7F;
    const std::uint64_t others = bytes ^ (ONES * ' ');
    return ~(((others & lowBits) + lowBits) | others | lowBits);
}

inline std::size_t firstByteOf(std::uint64_t bits) {
    return std::size_t(__builtin_ctzll(bits) / 8);
}

} // namespace space_search

// The first space at or after `from`, or the text's size when there is none.
inline std::size_t findSpace(std::string_view text, std::size_t from) {
    using namespace space_search;
    for (; from + 8 <= text.size(); from += 8)
        if (const std::uint64_t spaces = spaceBits(eightBytesAt(text, from)))
            return from + firstByteOf(spaces);
    while (from < text.size() && text[from] != ' ')
        ++from;
    return from;
}

// How many spaces the text holds.
inline std::size_t countSpaces(std::string_view text) {
    using namespace space_search;
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8)
        // One bit a space, the eighth of its byte: shifted down and summed in the top byte.
        count += std::size_t(((spaceBits(eightBytesAt(text, at)) >> 7) * ONES) >> 56);
    for (; at < text.size(); ++at)
        count += text[at] == ' ';
    return count;
}

// The first of two spaces in a row at or after `from`, or the text's size when there is none.
// The reads overlap by a byte, so a pair across two of them is seen.
inline std::size_t findDoubleSpace(std::string_view text, std::size_t from) {
    using namespace space_search;
    for (; from + 8 <= text.size(); from += 7) {
        const std::uint64_t spaces = spaceBits(eightBytesAt(text, from));
        if (const std::uint64_t pairs = spaces & (spaces >> 8))
            return from + firstByteOf(pairs);
    }
    for (; from + 1 < text.size(); ++from)
        if (text[from] == ' ' && text[from + 1] == ' ')
            return from;
    return text.size();
}

} // namespace zv
