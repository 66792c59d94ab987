/*
 * Builds the suffix automaton online, one byte at a time: extendByte appends a state for the grown
 * text, walks suffix links back from the last state adding edges to it, and splits off a clone
 * where it meets an edge into a state standing for longer strings. Single edges are looked up and
 * set through transition, addTransition and redirectTransition, which pick the start table, the
 * inline slots or a pooled block that allocateBlock and releaseBlock recycle by size.
 */
#include "engine/suffix_automaton.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {

constexpr int START = 0;

// The block size that holds `edges` edges: the next power of two.
int capacityFor(int edges) {
    int capacity = 1;
    while (capacity < edges)
        capacity *= 2;
    return capacity;
}

// Exact for the powers of two it is given, the only capacities blocks have: 8 gives 3, the index
// of its free list.
int log2Of(int capacity) {
    int log = 0;
    while ((1 << log) < capacity)
        ++log;
    return log;
}

} // namespace

SuffixAutomaton::SuffixAutomaton() {
    startTargets_.fill(NONE);
    states_.emplace_back(0, NONE);
}

void SuffixAutomaton::reserve(std::size_t textBytes) {
    states_.reserve(2 * textBytes + 1);
}

void SuffixAutomaton::extend(std::string_view text) {
    for (char c : text)
        extendByte(static_cast<unsigned char>(c));
}

bool SuffixAutomaton::contains(std::string_view pattern) const {
    int state = START;
    for (char c : pattern) {
        state = transition(state, static_cast<unsigned char>(c));
        if (state == NONE)
            return false;
    }
    return true;
}

void SuffixAutomaton::extendByte(unsigned char byte) {
    // States are named by index, because emplace_back and cloneState may move states_, so a
    // reference held across them would dangle.
    const int current = int(states_.size());
    states_.emplace_back(states_[last_].length + 1, NONE);
    int p = last_;
    for (; p != NONE; p = states_[p].link) {
        prefetchLinkOf(p);
        if (transition(p, byte) != NONE)
            break;
        addTransition(p, byte, current);
    }
    // No suffix had the byte, so it is new to the text and the only shorter suffix seen before is
    // the empty one.
    if (p == NONE) {
        states_[current].link = START;
    } else {
        const int q = transition(p, byte);
        if (states_[p].length + 1 == states_[q].length) {
            states_[current].link = q;
        } else {
            // Extending "ab" by "b": state 2 ("ab") gets a b-edge to the new state 3; START
            // already goes by b to 2, whose length 2 exceeds 0 + 1, so a clone of 2 with length 1
            // takes its edges, START's b-edge moves to the clone, and 2 and 3 link to it.
            const int clone = cloneState(q, states_[p].length + 1, states_[q].link);
            for (; p != NONE; p = states_[p].link) {
                prefetchLinkOf(p);
                if (transition(p, byte) != q)
                    break;
                redirectTransition(p, byte, clone);
            }
            states_[q].link = clone;
            states_[current].link = clone;
        }
    }
    last_ = current;
}

// The states on the way of suffix links lie at random places: the read of the next one starts
// while this one is searched and changed.
void SuffixAutomaton::prefetchLinkOf(int state) const {
    if (const int next = states_[state].link; next != NONE)
        __builtin_prefetch(states_.data() + next);
}

const int* SuffixAutomaton::findTarget(const State& state, unsigned char byte) const {
    for (int i = 0; i < std::min(int(state.edges), INLINE_EDGES); ++i)
        if (state.bytes[i] == byte)
            return &state.targets[i];
    if (state.edges <= INLINE_EDGES)
        return nullptr;
    // The rest, few beyond the start state, are scanned in their block.
    const Edge* block = edges_.data() + state.block;
    for (const Edge* edge = block; edge != block + (state.edges - INLINE_EDGES); ++edge)
        if (edge->byte == byte)
            return &edge->target;
    return nullptr;
}

int* SuffixAutomaton::findTarget(State& state, unsigned char byte) {
    return const_cast<int*>(std::as_const(*this).findTarget(std::as_const(state), byte));
}

int SuffixAutomaton::transition(int state, unsigned char byte) const {
    if (state == START)
        return startTargets_[byte];
    const int* target = findTarget(states_[state], byte);
    return target ? *target : NONE;
}

void SuffixAutomaton::addTransition(int state, unsigned char byte, int target) {
    if (state == START) {
        startTargets_[byte] = target;
        return;
    }
    State& s = states_[state];
    if (s.edges < INLINE_EDGES) {
        s.bytes[s.edges] = byte;
        s.targets[s.edges] = target;
    } else {
        const int overflow = s.edges - INLINE_EDGES;
        // A block is needed at the fourth edge, and a block is full exactly when the overflow is a
        // power of two: at overflow 4 the block of 4 moves to one of 8.
        if (overflow == 0 || overflow == capacityFor(overflow))
            moveOverflowToBlock(s, capacityFor(overflow + 1));
        edges_[std::size_t(s.block + overflow)] = {byte, target};
    }
    ++s.edges;
}

// Gives a state whose block is full, or that has none yet, a block of `capacity` edges holding
// the edges its old block held.
void SuffixAutomaton::moveOverflowToBlock(State& state, int capacity) {
    // The new block is taken before copying, because allocateBlock may resize edges_; both blocks
    // are reached by index, not by pointer.
    const int block = allocateBlock(capacity);
    if (const int overflow = state.edges - INLINE_EDGES; overflow > 0) {
        std::copy_n(edges_.begin() + state.block, overflow, edges_.begin() + block);
        releaseBlock(state.block, overflow);
    }
    state.block = block;
}

void SuffixAutomaton::redirectTransition(int state, unsigned char byte, int target) {
    if (state == START)
        startTargets_[byte] = target;
    else
        *findTarget(states_[state], byte) = target;
}

int SuffixAutomaton::cloneState(int original, int length, int link) {
    // The clone gets a block of its own, because the original and the clone later gain and move
    // edges each on its own.
    State clone = states_[original];
    clone.length = length;
    clone.link = link;
    if (const int overflow = clone.edges - INLINE_EDGES; overflow > 0) {
        clone.block = allocateBlock(capacityFor(overflow));
        std::copy_n(edges_.begin() + states_[original].block, overflow,
                    edges_.begin() + clone.block);
    }
    states_.push_back(clone);
    return int(states_.size()) - 1;
}

int SuffixAutomaton::allocateBlock(int capacity) {
    // A released block of the same size is reused before edges_ grows at its end.
    std::vector<int>& free = freeBlocks_[log2Of(capacity)];
    if (!free.empty()) {
        const int block = free.back();
        free.pop_back();
        return block;
    }
    const int block = int(edges_.size());
    edges_.resize(edges_.size() + std::size_t(capacity));
    return block;
}

void SuffixAutomaton::releaseBlock(int block, int capacity) {
    freeBlocks_[log2Of(capacity)].push_back(block);
}

} // namespace zv
