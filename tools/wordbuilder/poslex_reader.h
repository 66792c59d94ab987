#pragma once

#include <set>
#include <string>
#include <unordered_map>

namespace zv::wordbuilder {

// Festival's part-of-speech lexicon (Penn Treebank tags from the Wall Street Journal), lines
// such as ("cats" ((nns -10.255) ) () ).
class PosLexicon {
  public:
    explicit PosLexicon(const std::string& path);

    bool contains(const std::string& word) const { return tags_.count(word) > 0; }
    bool hasTag(const std::string& word, const std::string& tag) const;
    const std::unordered_map<std::string, std::set<std::string>>& entries() const { return tags_; }

  private:
    std::unordered_map<std::string, std::set<std::string>> tags_;
};

} // namespace zv::wordbuilder
