#pragma once

#include "tools/wordbuilder/author_corpus.h"

#include <functional>
#include <string>
#include <vector>

namespace zv::wordbuilder {

// Short phrases of period flavour: clauses of 2 to 6 words (at most 80 characters, letters
// and spaces only) holding an archaic word such as thou, hath or ere, from the authors whose
// texts use such words often, taken evenly from each of those authors in turn. A clause holding
// an offensive word (lower-cased) is left out.
std::vector<std::string> periodPhrases(const std::vector<AuthorText>& authors, std::size_t count,
                                       const std::function<bool(const std::string&)>& isOffensive);

} // namespace zv::wordbuilder
