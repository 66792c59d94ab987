#pragma once

#include "engine/huge_page_allocator.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zv {

// An online substring index: the suffix automaton of a text that grows at its end. Extending by
// n bytes costs amortised O(n) and asking whether a pattern occurs costs O(pattern length), so a
// text built piece by piece can be searched after every piece without rescanning it.
//
// The text may hold millions of bytes of any kind, so transitions are kept compactly, and close
// to their state, since walking the automaton is a chain of memory reads. A state's first three
// edges live inside it, and most states have no more; a walk that takes one of them reads no
// other memory. A state with more owns a block of a shared pool for the rest, holding each
// edge's byte beside its target, so the read that finds the byte brings the target too; blocks
// hold a power of two of edges, and a full block moves to one twice its size and is left for
// reuse. The start state's edges are a table of all 256 bytes. The states and the pool
// are large arrays read at random places, kept on huge pages where the kernel allows.
class SuffixAutomaton {
  public:
    SuffixAutomaton();

    // Makes room at once for the states of a text of up to `textBytes` bytes (at most two a
    // byte), so a growing text never copies them; room the text does not fill is never touched.
    void reserve(std::size_t textBytes);
    void extend(std::string_view text);
    // True when `pattern` occurs in the text so far (the empty pattern always does).
    bool contains(std::string_view pattern) const;

  private:
    static constexpr int NONE = -1;

    static constexpr int INLINE_EDGES = 3;

    // 32 bytes, aligned so that a state never straddles two cache lines: a walk reads one
    // line per state.
    struct alignas(32) State {
        int length;      // of the longest string this state stands for
        int link;        // suffix link
        int block = 0;   // with more than INLINE_EDGES edges: the first slot of the rest
        short edges = 0; // its block, if any, holds capacityFor(edges - INLINE_EDGES) edges
        unsigned char bytes[INLINE_EDGES] = {};
        int targets[INLINE_EDGES] = {};

        State(int length, int link) : length(length), link(link) {}
    };
    static_assert(sizeof(State) == 32);

    // An edge of a block in the pool.
    struct Edge {
        unsigned char byte;
        int target;
    };

    void extendByte(unsigned char byte);
    void prefetchLinkOf(int state) const;
    int transition(int state, unsigned char byte) const;
    void addTransition(int state, unsigned char byte, int target);
    void redirectTransition(int state, unsigned char byte, int target);
    int cloneState(int original, int length, int link);
    // Where the target of `byte` is stored, or nullptr.
    int* findTarget(State& state, unsigned char byte);
    const int* findTarget(const State& state, unsigned char byte) const;
    void moveOverflowToBlock(State& state, int capacity);
    int allocateBlock(int capacity);
    void releaseBlock(int block, int capacity);

    // The start state has an edge for nearly every byte the text holds, and every search and
    // most extensions pass through it: its edges are a table indexed by the byte.
    std::array<int, 256> startTargets_;
    std::vector<State, HugePageAllocator<State>> states_;
    std::vector<Edge, HugePageAllocator<Edge>> edges_;
    std::array<std::vector<int>, 9> freeBlocks_; // by log2 of the capacity, 1 to 256
    int last_ = 0;
};

} // namespace zv
