#pragma once

#include <random>
#include <string>
#include <vector>

namespace zv {

// A text of fewer than `maxPieces` pieces, each drawn from `pieces`: random input for the tests
// that compare two ways of reading the same text.
inline std::string randomPieces(std::mt19937& random, const std::vector<std::string>& pieces,
                                int maxPieces) {
    std::string text;
    for (int n = int(random() % unsigned(maxPieces)); n > 0; --n)
        text += pieces[random() % pieces.size()];
    return text;
}

} // namespace zv
