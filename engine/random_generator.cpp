#include "engine/random_generator.h"

#include <ctime>
#include <numeric>
#include <utility>

namespace zv {

void RandomGenerator::seedFromClock() {
    srand(std::uint32_t(std::time(nullptr)));
}

std::vector<int> shuffleIndices(RandomGenerator& generator, int n) {
    std::vector<int> order(n > 0 ? n : 0);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < n - 1; ++i) {
        const int j = i + generator.drawRemainder(n - i);
        std::swap(order[i], order[j]);
    }
    return order;
}

} // namespace zv
