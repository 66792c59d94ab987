#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zv {

// A value reduced by repeated subtraction of n while above n: 1 to n, or 0 when the value is 0.
constexpr int reduceBySubtraction(int value, int n) {
    return value > n ? (value - 1) % n + 1 : value;
}

// The program's one random generator: a linear congruential recurrence on 32 bits whose
// values run from 0 to 32767. Results must repeat draw for draw for a given seed, so this
// is the exact recurrence and never a library default.
class RandomGenerator {
  public:
    static constexpr int MAX_VALUE = 0x7FFF;

    void srand(std::uint32_t seed) { state_ = seed; }

    int rand() {
        state_ = state_ * 214013u + 2531011u;
        return int((state_ >> 16) & 0x7FFF);
    }

    // A draw taken modulo n: 0 to n - 1.
    int drawRemainder(int n) { return rand() % n; }

    // A draw reduced by repeated subtraction of n while above n: 1 to n, or 0 when the draw is 0.
    int drawReduced(int n) { return reduceBySubtraction(rand(), n); }

    // Seeds from the clock, in whole seconds since 1970, as the program does at start-up.
    void seedFromClock();

  private:
    std::uint32_t state_ = 1;
};

// Puts the items in the order of the forward permutation, in place, and visits each as soon as
// it stands in its final place, while its neighbours are still in the caches: exactly n - 1
// draws (none for n <= 1). `expect` is shown the item standing `lookAhead` places further on,
// which is nearly always the one visited there (a draw reaches at most MAX_VALUE places), so
// that what the visit will read can be fetched from memory in time.
template <typename Items, typename Visit, typename Expect>
void visitInShuffledOrder(RandomGenerator& generator, Items& items, int lookAhead, Visit&& visit,
                          Expect&& expect) {
    const int n = int(items.size());
    for (int i = 0; i < n; ++i) {
        // The farthest item a draw reaches from here on: fetched once before the draws read
        // and write at random behind it.
        if (i + RandomGenerator::MAX_VALUE + 64 < n)
            __builtin_prefetch(&items[std::size_t(i + RandomGenerator::MAX_VALUE + 64)], 1);
        if (i + lookAhead < n)
            expect(items[std::size_t(i + lookAhead)]);
        if (i < n - 1)
            std::swap(items[std::size_t(i)],
                      items[std::size_t(i + generator.drawRemainder(n - i))]);
        visit(items[std::size_t(i)]);
    }
}

// The forward permutation of 0 .. n-1: exactly n - 1 draws (none for n <= 1).
std::vector<int> shuffleIndices(RandomGenerator& generator, int n);

} // namespace zv
