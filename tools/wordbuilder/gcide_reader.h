#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zv::wordbuilder {

// What Webster's 1913 dictionary (GCIDE) says of one headword: its parts of speech and the
// inflected forms its entries list, lower-cased.
struct GcideEntry {
    bool noun = false;
    bool pluralNoun = false; // "n. pl.": a noun only used in the plural
    bool verb = false;
    bool adjective = false;
    bool adverb = false;
    std::vector<std::string> pastForms;
    std::vector<std::string> ingForms;
    std::vector<std::string> thirdPersonForms;
    std::vector<std::string> pluralForms;
};

class Gcide {
  public:
    // Reads the dictd text of the dictionary (the .dict.dz file).
    explicit Gcide(const std::string& dictPath);

    const GcideEntry* find(const std::string& word) const;
    const std::unordered_map<std::string, GcideEntry>& entries() const { return entries_; }
    // Every lower-cased word that stands whole anywhere in the dictionary's text.
    bool mentions(const std::string& word) const { return words_.count(word) > 0; }

  private:
    void readEntryHeader(const std::string& header);

    std::unordered_map<std::string, GcideEntry> entries_;
    std::unordered_set<std::string> words_;
};

} // namespace zv::wordbuilder
