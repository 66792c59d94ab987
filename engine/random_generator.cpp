/*
 * Seeds the generator from the clock and builds the forward permutation.
 */
#include "engine/random_generator.h"

#include <ctime>
#include <numeric>

namespace zv {

void RandomGenerator::seedFromClock() {
    srand(std::uint32_t(std::time(nullptr)));
}

std::vector<int> shuffleIndices(RandomGenerator& generator, int n) {
    std::vector<int> order(n > 0 ? n : 0);
    std::iota(order.begin(), order.end(), 0);
    // Only the in-place shuffle is wanted, so the visit and look-ahead callbacks do nothing.
    visitInShuffledOrder(
        generator, order, 0, [](int) {}, [](int) {});
    return order;
}

} // namespace zv
