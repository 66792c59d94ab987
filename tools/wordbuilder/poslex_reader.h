#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zv::wordbuilder {

// Festival's part-of-speech lexicon (Penn Treebank tags from the Wall Street Journal), lines
// such as ("cats" ((nns -10.255) ) () ): each tag a word was seen with, and the log
// probability of the word given that tag.
class PosLexicon {
  public:
    using Tags = std::map<std::string, double>;

    explicit PosLexicon(const std::string& path);

    bool contains(const std::string& word) const { return tags_.count(word) > 0; }
    bool hasTag(const std::string& word, const std::string& tag) const;
    // A tag the word is used with more than now and then: within a margin of its likeliest
    // tag (at is tagged nn once in a while, but it is no noun).
    bool isUsualTag(const std::string& word, const std::string& tag) const;
    // The word's likeliest tag (its log probability is the greatest).
    bool isLikeliestTag(const std::string& word, const std::string& tag) const;
    // The word's likeliest tag; empty for a word the lexicon lacks.
    std::string_view likeliestTag(const std::string& word) const;
    const std::unordered_map<std::string, Tags>& entries() const { return tags_; }

  private:
    std::unordered_map<std::string, Tags> tags_;
};

} // namespace zv::wordbuilder
