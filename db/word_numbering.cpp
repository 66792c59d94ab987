#include "db/word_numbering.h"

#include <array>
#include <cstring>
#include <utility>

namespace zv {

namespace {

constexpr std::uint32_t NO_NUMBER = UINT32_MAX;
// How many fields ahead of the one being numbered have their slots fetched.
constexpr std::size_t FIELDS_AHEAD = 8;
constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15ull; // 2^64 divided by the golden ratio

// Eight bytes at a time, each block multiplied into the state: words are short, and a general
// byte hash spends more on its set-up than on them. The high half is folded into the low half,
// which alone places a text in the table.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t state = text.size() * MULTIPLIER;
    const auto mix = [&state](std::uint64_t block) {
        state = (state ^ block) * MULTIPLIER;
        state ^= state >> 29;
    };
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t block = 0;
        std::memcpy(&block, text.data() + at, 8);
        mix(block);
    }
    if (at < text.size()) {
        std::uint64_t block = 0;
        std::memcpy(&block, text.data() + at, text.size() - at);
        mix(block);
    }
    return state ^ (state >> 32);
}

} // namespace

std::uint32_t WordNumbering::number(std::string_view text) {
    return number(text, hashOf(text));
}

std::vector<std::uint32_t> WordNumbering::numberFields(std::string_view text, char separator) {
    // A long text's rarer fields find their slots anywhere in a table too large for the
    // processor's caches: the slots of the next few fields are fetched while the earlier ones
    // are numbered, so that the reads overlap instead of waiting one after the other.
    struct Field {
        std::string_view text;
        std::uint64_t hash;
    };
    std::array<Field, FIELDS_AHEAD> ahead{};
    std::size_t first = 0;
    std::size_t waiting = 0;
    std::size_t start = 0; // of the next field to read
    bool allRead = false;
    const auto readField = [&] {
        const std::size_t end = text.find(separator, start);
        const std::string_view field = text.substr(start, end - start);
        allRead = end == std::string_view::npos;
        start = end + 1;
        const std::uint64_t hash = hashOf(field);
        if (!slots_.empty())
            __builtin_prefetch(&slots_[std::uint32_t(hash) & mask_]);
        ahead[(first + waiting++) % FIELDS_AHEAD] = Field{field, hash};
    };
    std::vector<std::uint32_t> numbers;
    // Prose has a space every five or six bytes; room reserved and never used is never touched.
    numbers.reserve(text.size() / 4);
    while (!allRead && waiting < FIELDS_AHEAD)
        readField();
    while (waiting > 0) {
        const Field field = ahead[first];
        first = (first + 1) % FIELDS_AHEAD;
        --waiting;
        numbers.push_back(number(field.text, field.hash));
        if (!allRead)
            readField();
    }
    return numbers;
}

std::uint32_t WordNumbering::number(std::string_view text, std::uint64_t hash) {
    if (4 * (spans_.size() + 1) > 3 * slots_.size())
        grow();
    const std::size_t slot = slotOf(text, hash);
    if (slots_[slot].number != NO_NUMBER)
        return slots_[slot].number;
    const auto number = std::uint32_t(spans_.size());
    spans_.push_back(Span{letters_.size(), text.size()});
    letters_ += text;
    slots_[slot] = Slot{number, std::uint32_t(hash)};
    return number;
}

std::optional<std::uint32_t> WordNumbering::find(std::string_view text) const {
    if (slots_.empty())
        return std::nullopt;
    const std::uint32_t number = slots_[slotOf(text, hashOf(text))].number;
    if (number == NO_NUMBER)
        return std::nullopt;
    return number;
}

// The slot that holds the text, or the free slot where it would go.
std::size_t WordNumbering::slotOf(std::string_view text, std::uint64_t hash) const {
    std::size_t slot = std::uint32_t(hash) & mask_;
    while (slots_[slot].number != NO_NUMBER &&
           !(slots_[slot].hash == std::uint32_t(hash) && this->text(slots_[slot].number) == text))
        slot = (slot + 1) & mask_;
    return slot;
}

// Doubles the table and places every text again where the low half of its hash, kept in its
// slot, puts it.
void WordNumbering::grow() {
    const std::size_t size = slots_.empty() ? 1024 : 2 * slots_.size();
    const std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(size, Slot{NO_NUMBER, 0}));
    mask_ = slots_.size() - 1;
    for (const Slot& moved : old) {
        if (moved.number == NO_NUMBER)
            continue;
        std::size_t slot = moved.hash & mask_;
        while (slots_[slot].number != NO_NUMBER)
            slot = (slot + 1) & mask_;
        slots_[slot] = moved;
    }
}

} // namespace zv
