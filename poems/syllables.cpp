/*
 * Counts syllables for the poems. A fixed table of small words and a consonant-then-vowel letter
 * rule give an estimate, and a cache filled from the database's syllcounts table takes precedence
 * over it. loadSyllableCounts must run on the open database before countSyllables can see database
 * counts. It clears the cache first, so counts from an earlier text never carry over to the next.
 */
#include "poems/syllables.h"

#include "db/word_database.h"
#include "engine/text_model.h"
#include "engine/word_marks.h"

#include <array>
#include <cctype>
#include <utility>

namespace zv {
namespace {

// Only lower-case letters are listed, so a capital letter never counts as a vowel or consonant;
// "y" counts as a vowel.
constexpr std::string_view VOWELS = "aeiouy";
constexpr std::string_view CONSONANTS = "bcdfghjklmnpqrstvwxz";

// Small words whose syllables the letter rule gets wrong or need not work out.
constexpr std::array<std::pair<std::string_view, int>, 66> SMALL_WORDS = {{
    {"into", 2}, {"always", 2}, {"about", 2}, {"very", 2}, {"hadn't", 2}, {"I", 1},    {"the", 1},
    {"to", 1},   {"a", 1},      {"as", 1},    {"on", 1},   {"then", 1},   {"when", 1}, {"in", 1},
    {"was", 1},  {"were", 1},   {"so", 1},    {"for", 1},  {"have", 1},   {"had", 1},  {"be", 1},
    {"you", 1},  {"we", 1},     {"them", 1},  {"use", 1},  {"make", 1},   {"used", 1}, {"their", 1},
    {"of", 1},   {"that", 1},   {"at", 1},    {"this", 1}, {"his", 1},    {"her", 1},  {"my", 1},
    {"our", 1},  {"there", 1},  {"mine", 1},  {"it", 1},   {"with", 1},   {"all", 1},  {"some", 1},
    {"by", 1},   {"like", 1},   {"and", 1},   {"more", 1}, {"less", 1},   {"an", 1},   {"been", 1},
    {"done", 1}, {"each", 1},   {"up", 1},    {"what", 1}, {"I'd", 1},    {"is", 1},   {"but", 1},
    {"can", 1},  {"from", 1},   {"he", 1},    {"not", 1},  {"one", 1},    {"or", 1},   {"out", 1},
    {"will", 1}, {"your", 1},   {"she", 1},
}};

bool isIn(std::string_view letters, char c) {
    return c != '\0' && letters.find(c) != std::string_view::npos;
}

// The leading decimal digits of a field as a number; text that starts otherwise gives 0.
int leadingNumber(const std::string& field) {
    // For example "3 syllables" gives 3, and an empty field gives 0.
    int number = 0;
    for (std::size_t i = 0; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]));
         ++i)
        number = number * 10 + (field[i] - '0');
    return number;
}

} // namespace

int estimateSyllables(std::string_view word) {
    // The table lookup is exact and case-sensitive: "The" misses the entry "the" and goes to the
    // letter rule.
    for (const auto& [smallWord, count] : SMALL_WORDS)
        if (word == smallWord)
            return count;
    // For example "garden" counts g-a and d-e, giving 2. In "Hello" the capital H is not in the
    // set, so only l-o counts, giving 1.
    int count = 0;
    for (std::size_t j = 0; j + 1 < word.size(); ++j)
        if (isIn(CONSONANTS, word[j]) && isIn(VOWELS, word[j + 1]))
            ++count;
    // A word with no consonant-vowel pair, such as "eye" or an empty word, still counts as 1.
    return count == 0 ? 1 : count;
}

int countSyllables(std::string_view word, const SyllableCache& cache) {
    const std::string stripped = stripPunctuation(word);
    const auto cached = cache.find(stripped);
    return cached != cache.end() ? cached->second : estimateSyllables(stripped);
}

void loadSyllableCounts(WordDatabase& database, std::string_view text, SyllableCache& cache) {
    // Clearing first means the cache holds only the words of this text.
    cache.clear();
    std::string sql = "SELECT WORD,SYLLABLECOUNT FROM syllcounts WHERE WORD IN ('";
    const TextIndex words(leadingWords(text, SYLLABLE_CACHE_WORD_LIMIT));
    for (int i = 0; i < words.wordCount() && i < SYLLABLE_CACHE_WORD_LIMIT; ++i)
        sql += lowerCase(stripPunctuation(words.word(i))) + "','";
    sql.resize(sql.size() - 2);
    sql += ")";
    for (WordQuery rows = database.runQuery(sql); !rows.atEnd(); rows.advance())
        cache[rows.textField(0)] = leadingNumber(rows.textField(1));
}

} // namespace zv
