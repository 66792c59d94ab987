#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Texts numbered in the order they are first given: the first is 0, a text given before keeps
// its number, any other takes the next. A command that treats a word the same wherever it
// stands works each distinct word out once and finds it again by its number. The texts lie
// side by side in number order and a table of their numbers and hashes finds them, so that
// telling a text from another reads a small, dense copy and not some place of a long text.
class WordNumbering {
  public:
    // The number of the text, a new one when it was not given before.
    std::uint32_t number(std::string_view text);
    // The numbers of the fields of the text between single separators, in order; "a  b" has
    // the fields "a", "" and "b".
    std::vector<std::uint32_t> numberFields(std::string_view text, char separator);
    // The number of the text when it was given before.
    std::optional<std::uint32_t> find(std::string_view text) const;

    std::string_view text(std::uint32_t number) const {
        return std::string_view(letters_).substr(spans_[number].start, spans_[number].size);
    }
    std::size_t size() const { return spans_.size(); }

  private:
    struct Slot {
        std::uint32_t number;
        std::uint32_t hash; // the low half of the text's hash: its place, compared before the text
    };
    struct Span {
        std::size_t start;
        std::size_t size;
    };

    std::uint32_t number(std::string_view text, std::uint64_t hash);
    std::size_t slotOf(std::string_view text, std::uint64_t hash) const;
    void grow();

    std::string letters_;
    std::vector<Span> spans_;
    // Open-addressed, at most three quarters full: a text found is mostly in its first slot or
    // the next few, in the same cache line, and the table stays small enough to stay cached.
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

} // namespace zv
