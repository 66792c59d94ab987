#pragma once

#include <string>
#include <vector>

namespace zv::test {

// The classic authors' texts of the repository's corpus (data/corpus), each whole and as it
// stands, in the corpus's order: real prose for the tests that compare two ways of doing the
// same thing. Read once per test program.
const std::vector<std::string>& corpusTexts();

} // namespace zv::test
