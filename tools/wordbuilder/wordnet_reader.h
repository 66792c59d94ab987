#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zv::wordbuilder {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };
constexpr std::array<PartOfSpeech, 4> ALL_PARTS_OF_SPEECH = {
    PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb};

// WordNet's rule for taking an inflection off a word: a form with the ending may be the lemma
// with the ending replaced.
struct EndingRule {
    const char* ending;
    const char* replacement;
};
// WordNet's rules of each inflection (those of its morphology program).
extern const std::vector<EndingRule> PLURAL_ENDINGS;       // nouns
extern const std::vector<EndingRule> PAST_ENDINGS;         // verbs: simple past and participle
extern const std::vector<EndingRule> ING_ENDINGS;          // verbs
extern const std::vector<EndingRule> THIRD_PERSON_ENDINGS; // verbs

// A pointer from one synset to another of the same part of speech.
struct Relation {
    enum class Kind {
        Hypernym, // more general
        Hyponym,  // more particular; for verbs a troponym, a way of doing it
        Similar   // adjectives: a head's satellites, a satellite's head
    };
    Kind kind;
    std::uint32_t target;
};

// One WordNet synset: its lexicographer file and its words as written there (case kept,
// underscores for spaces), each with its lexical id.
struct Synset {
    int lexicographerFile = 0;
    std::vector<std::string> words;
    std::vector<int> lexicalIds;
    // An adjective satellite names the head synset of its cluster; others have no head.
    std::optional<std::uint32_t> satelliteHead;
    // The synsets of the usage domains it is filed under (slang, vulgarism, ...).
    std::vector<std::uint32_t> usageDomains;
    // Related synsets of the same part of speech.
    std::vector<Relation> relations;
    // The definition calls the words an obscene, vulgar, offensive or disparaging term (WordNet
    // files many such senses under no usage domain).
    bool definedAsOffensive = false;

    std::vector<std::uint32_t> related(Relation::Kind kind) const;
};

// A lemma of one part of speech: its synsets, most frequent sense first, and the number of
// times its senses were tagged in WordNet's semantic concordance.
struct Lemma {
    std::vector<std::uint32_t> synsets;
    int tagCount = 0;
};

// WordNet 3.0 as shipped in its database files (index.*, data.*, *.exc, cntlist.rev).
class WordNet {
  public:
    explicit WordNet(const std::string& folder);

    // Null when the word is not a lemma of that part of speech.
    const Lemma* lemma(PartOfSpeech part, const std::string& word) const;
    const Synset& synset(PartOfSpeech part, std::uint32_t offset) const;
    const std::unordered_map<std::string, Lemma>& lemmas(PartOfSpeech part) const {
        return lemmas_[index(part)];
    }
    // Irregular forms of the exception lists: form -> base forms.
    const std::multimap<std::string, std::string>& exceptions(PartOfSpeech part) const {
        return exceptions_[index(part)];
    }
    // The irregular forms listed for a base word (empty when none).
    const std::vector<std::string>& exceptionFormsOf(PartOfSpeech part,
                                                     const std::string& base) const;
    int tagCount(PartOfSpeech part, const std::string& word) const;
    // How often one sense of a lemma (the lemma in one of its synsets) was tagged.
    int senseTagCount(PartOfSpeech part, const std::string& word, std::uint32_t offset) const;
    // The lemmas of the part of speech that WordNet itself makes the form an inflection of: by
    // its exception lists, or by taking off an ending by its rules (cats, boxes, ladies, men;
    // walked, baked, singing, goes). The exception lists hold every inflection of the part.
    std::vector<std::string> lemmasOfForm(PartOfSpeech part, const std::string& form,
                                          const std::vector<EndingRule>& rules) const;
    // Whether the word stands whole in a gloss or an example sentence.
    bool glossesMention(const std::string& word) const { return glossWords_.count(word) > 0; }
    // A lemma written with a capital in every synset of the part of speech that holds it (a
    // name, or a word made of one: English, Christian), not a common word.
    bool isProperLemma(PartOfSpeech part, const std::string& word) const;
    // Whether some synset writes the word in lower case, as a common word.
    bool writesInLowerCase(const std::string& word) const;
    // Whether the synset is filed under one of the usage domains (named by a word of theirs:
    // slang, vulgarism, ...).
    bool isFiledUnder(const Synset& sense, const std::vector<std::string>& domains) const;

  private:
    static std::size_t index(PartOfSpeech part) { return std::size_t(part); }
    void readIndex(const std::string& path, PartOfSpeech part);
    void readData(const std::string& path, PartOfSpeech part);
    void readExceptions(const std::string& path, PartOfSpeech part);
    void readTagCounts(const std::string& path);

    std::array<std::unordered_map<std::string, Lemma>, 4> lemmas_;
    std::array<std::unordered_map<std::uint32_t, Synset>, 4> synsets_;
    std::array<std::multimap<std::string, std::string>, 4> exceptions_;
    std::array<std::unordered_map<std::string, std::vector<std::string>>, 4> formsOfBase_;
    std::unordered_set<std::string> glossWords_;
    // Sense key (lemma%type:file:id:head:headid) -> times tagged.
    std::unordered_map<std::string, int> senseTags_;
};

} // namespace zv::wordbuilder
