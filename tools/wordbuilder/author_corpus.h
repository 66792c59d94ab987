#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zv::wordbuilder {

// One classic author: the display name byte for byte and the whole text.
struct AuthorText {
    std::string name;
    std::string text;
};

// The authors' texts of the corpus folder, in the order of its authors.tsv
// (columns aname, file, ...; one header line). A text is read from FILE.gz when that exists,
// else from FILE.
std::vector<AuthorText> readAuthorCorpus(const std::string& folder);

// How often each lower-cased word occurs in all the texts.
using WordFrequencies = std::unordered_map<std::string, int>;
WordFrequencies countWords(const std::vector<AuthorText>& authors);

// The words the texts write in lower case somewhere (whole words of the letters a to z): the
// texts' real usage, leaving out names, which stand capitalised.
std::unordered_set<std::string> lowerCaseWords(const std::vector<AuthorText>& authors);

// The words the texts write with a capital nearly everywhere but at the start of a sentence or
// a line: names (Maurice, Darmstadt) and words made of names (English), not common words.
std::unordered_set<std::string> capitalisedWords(const std::vector<AuthorText>& authors);

} // namespace zv::wordbuilder
