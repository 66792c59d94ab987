#pragma once

#include <cstddef>
#include <vector>

namespace zv {

// The states that RTF groups save on "{" and restore on "}". Nesting has no limit: groups
// that open with the state of the group around them, as runs of tags left open make them,
// share one entry with a count, so even a text of nothing but "{" keeps one entry, and a
// group that changes the state costs an entry no larger than its own control words.
template <typename State> class RtfGroupStack {
  public:
    bool empty() const { return entries_.empty(); }

    void push(const State& state) {
        if (!entries_.empty() && entries_.back().state == state)
            ++entries_.back().repeats;
        else
            entries_.push_back({state, 0});
    }

    // The state the innermost open group saved; the stack must not be empty.
    State pop() {
        Entry& top = entries_.back();
        State state = top.state;
        if (top.repeats > 0)
            --top.repeats;
        else
            entries_.pop_back();
        return state;
    }

  private:
    struct Entry {
        State state;
        std::size_t repeats; // groups beyond the first that saved this same state
    };
    std::vector<Entry> entries_;
};

} // namespace zv
