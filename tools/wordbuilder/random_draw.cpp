/*
 * Joins two 15-bit draws into a 30-bit number and reduces it modulo n.
 */
#include "tools/wordbuilder/random_draw.h"

namespace zv::wordbuilder {

std::size_t drawBelow(RandomGenerator& generator, std::size_t n) {
    const std::size_t high = std::size_t(generator.rand());
    const std::size_t low = std::size_t(generator.rand());
    return ((high << 15) | low) % n;
}

} // namespace zv::wordbuilder
