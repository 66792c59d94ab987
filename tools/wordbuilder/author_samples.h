#pragma once

#include "tools/wordbuilder/author_corpus.h"

#include <string>
#include <vector>

namespace zv::wordbuilder {

// One author's share of authortext: rows STARTID + 1 to ENDID hold the samples, which is the
// range the author text fill draws from (STARTID plus 1 to ENDID - STARTID).
struct AuthorSamples {
    std::string name;
    int startId = 0;
    int endId = 0;
    std::vector<std::string> samples;
};

// Splits the total into nearly equal contiguous shares, one per author, each filled with
// passages taken evenly from the beginning to the end of the author's text.
std::vector<AuthorSamples> buildAuthorSamples(const std::vector<AuthorText>& authors, int total);

// The text cut into passages: sentences, or pieces of long sentences cut at a clause, of
// minWords to maxWords words, never across a paragraph; line breaks become spaces.
std::vector<std::string> cutPassages(const std::string& text, std::size_t minWords,
                                     std::size_t maxWords);

} // namespace zv::wordbuilder
