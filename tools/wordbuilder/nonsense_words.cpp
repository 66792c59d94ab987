/*
 * Invents word-like strings with a letter model keyed by the two preceding characters. trainModel
 * counts, for each context, how often each letter or the end mark follows it across the training
 * words. drawWord walks the model from the start context, drawing each next letter from those
 * counts. inventWords filters the draws by length, vowel, realness and novelty until it has
 * enough. Ordered maps and the shared generator make the sequence repeat for the same seed and
 * training words.
 */
#include "tools/wordbuilder/nonsense_words.h"

#include "tools/wordbuilder/random_draw.h"

#include <map>
#include <set>
#include <stdexcept>

namespace zv::wordbuilder {

namespace {

constexpr std::size_t SHORTEST = 4;
constexpr std::size_t LONGEST = 10;
constexpr char WORD_EDGE = '^'; // before the first letter and after the last
constexpr int ATTEMPTS_PER_WORD = 1000;

// Two letters of context -> how often each next letter follows them (ordered, so draws repeat).
using LetterModel = std::map<std::string, std::map<char, int>>;

LetterModel trainModel(const std::vector<std::string>& words) {
    LetterModel model;
    for (const std::string& word : words) {
        // "cat" is framed as "^^cat^", giving the counts ^^→c, ^c→a, ca→t and at→^.
        const std::string framed = std::string(2, WORD_EDGE) + word + WORD_EDGE;
        for (std::size_t i = 2; i < framed.size(); ++i) {
            ++model[framed.substr(i - 2, 2)][framed[i]];
        }
    }
    return model;
}

char drawNext(const std::map<char, int>& followers, RandomGenerator& generator) {
    int total = 0;
    for (const auto& follower : followers) {
        total += follower.second;
    }
    // The pick falls in [0, total) and the loop subtracts counts in key order. With {a:2, b:1},
    // pick 2 passes 'a' (2 is not < 2), drops to 0, and returns 'b'.
    int pick = int(drawBelow(generator, std::size_t(total)));
    for (const auto& [letter, count] : followers) {
        if (pick < count) {
            return letter;
        }
        pick -= count;
    }
    return WORD_EDGE;
}

std::string drawWord(const LetterModel& model, RandomGenerator& generator) {
    std::string context(2, WORD_EDGE);
    std::string word;
    // The loop can reach LONGEST + 1 letters, so a draw cut off here is longer than LONGEST and is
    // dropped by the length filter rather than kept as a truncated word.
    while (word.size() <= LONGEST) {
        const auto followers = model.find(context);
        // With no training words there is no "^^" context, and the draw is empty.
        if (followers == model.end()) {
            break;
        }
        const char next = drawNext(followers->second, generator);
        if (next == WORD_EDGE) {
            break;
        }
        word.push_back(next);
        context = context.substr(1) + next;
    }
    return word;
}

bool hasVowel(const std::string& word) {
    return word.find_first_of("aeiouy") != std::string::npos;
}

} // namespace

std::vector<std::string> inventWords(const std::vector<std::string>& trainingWords,
                                     std::size_t count,
                                     const std::function<bool(const std::string&)>& isRealWord,
                                     RandomGenerator& generator) {
    const LetterModel model = trainModel(trainingWords);
    std::vector<std::string> invented;
    std::set<std::string> seen;
    for (int attempts = 0; invented.size() < count; ++attempts) {
        // The cap scales with the request: 3000 words allow 3,000,000 draws. A count of 0 returns
        // at once without drawing.
        if (attempts > ATTEMPTS_PER_WORD * int(count)) {
            throw std::runtime_error("the letter model makes too few new words");
        }
        const std::string word = drawWord(model, generator);
        if (word.size() >= SHORTEST && word.size() <= LONGEST && hasVowel(word) &&
            !isRealWord(word) && seen.insert(word).second) {
            invented.push_back(word);
        }
    }
    return invented;
}

} // namespace zv::wordbuilder
