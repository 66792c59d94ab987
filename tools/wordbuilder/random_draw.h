#pragma once

#include "engine/random_generator.h"

#include <cstddef>

namespace zv::wordbuilder {

// A draw from 0 to n - 1 (n at most 2^30) made of two 15-bit draws of the generator.
std::size_t drawBelow(RandomGenerator& generator, std::size_t n);

} // namespace zv::wordbuilder
