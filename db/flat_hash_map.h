#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace zv {

// A hash map for many small lookups in a row: the entries lie side by side in the order they
// were added, and an open-addressed table of their numbers and hashes finds them. A lookup
// reads one or two neighbouring table slots and the entry itself, where a node-based map
// follows a bucket to a node that lies anywhere in memory. Entries are never removed, and
// stay where they are as others are added.
template <class Key, class Value, class Hash = std::hash<Key>> class FlatHashMap {
  public:
    // The value of `key`, or nullptr.
    Value* find(const Key& key) {
        const std::size_t hash = Hash{}(key);
        for (std::size_t slot = hash & mask_; slots_.size() > 0; slot = (slot + 1) & mask_) {
            const Slot& s = slots_[slot];
            if (s.entry == EMPTY)
                return nullptr;
            if (s.hash == std::uint32_t(hash) && entries_[s.entry].first == key)
                return &entries_[s.entry].second;
        }
        return nullptr;
    }

    // Adds `key`, which must not be there yet, with `value`.
    Value& insert(Key key, Value value) {
        if (2 * (entries_.size() + 1) > slots_.size())
            grow();
        const std::size_t hash = Hash{}(key);
        entries_.emplace_back(std::move(key), std::move(value));
        place(hash, std::uint32_t(entries_.size() - 1));
        return entries_.back().second;
    }

    std::size_t size() const { return entries_.size(); }

  private:
    static constexpr std::uint32_t EMPTY = UINT32_MAX;

    struct Slot {
        std::uint32_t entry = EMPTY;
        std::uint32_t hash = 0; // the low half of the key's hash, compared before the key
    };

    void place(std::size_t hash, std::uint32_t entry) {
        std::size_t slot = hash & mask_;
        while (slots_[slot].entry != EMPTY)
            slot = (slot + 1) & mask_;
        slots_[slot] = Slot{entry, std::uint32_t(hash)};
    }

    // Doubles the table, at most half full, and places every entry again.
    void grow() {
        slots_.assign(slots_.empty() ? 64 : 2 * slots_.size(), Slot{});
        mask_ = slots_.size() - 1;
        for (std::uint32_t entry = 0; entry < entries_.size(); ++entry)
            place(Hash{}(entries_[entry].first), entry);
    }

    std::deque<std::pair<Key, Value>> entries_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

} // namespace zv
