#pragma once

#include "engine/random_generator.h"

#include <cstdint>

// The value a generator seeded with `seed` gives after `draws` values: what a generator that
// made exactly that many draws gives next.
inline int valueAfterDraws(std::uint32_t seed, int draws) {
    zv::RandomGenerator replay;
    replay.srand(seed);
    for (int i = 0; i < draws; ++i)
        replay.rand();
    return replay.rand();
}
