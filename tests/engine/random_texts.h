#pragma once

#include <random>
#include <string>

namespace zv::testing {

// A text of `tokens` pieces that exercises what the word and sentence models meet: runs of
// spaces, line feeds, tabs, all three sentence marks, punctuation, "par", mixed case and
// characters outside ASCII.
std::string randomText(std::mt19937& random, int tokens);

} // namespace zv::testing
