// A long text's lookups are read from the word list at once, with the words numbered and
// planned before the first draw; the result and the draws must be what asking each word in
// turn gives.
#include "effects/morpher.h"

#include "db/word_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zv {
namespace {

class MorpherOnALongText : public ::testing::Test {
  protected:
    void SetUp() override { database.open(ZV_WORDS_DB); }

    // The classic authors' prose of the database, samples joined by spaces as the text area
    // hands them over.
    std::string authorsProse(std::ptrdiff_t words) {
        std::string text;
        for (WordQuery samples = database.runQuery("SELECT TEXTSAMPLE FROM authortext ORDER BY ID");
             !samples.atEnd() && words > 0; samples.advance()) {
            const std::string sample = samples.textField(0);
            text += sample;
            text += ' ';
            words -= 1 + std::count(sample.begin(), sample.end(), ' ');
        }
        return text;
    }

    // Words of the word list, dressed at random in capitals, marks, plural and past endings,
    // digits and runs of spaces: many distinct words, most looked up twice.
    std::string dressedWords(std::mt19937& random, int count) {
        std::vector<std::string> words;
        for (WordQuery query = database.runQuery("SELECT WORD FROM wordlist WHERE ID % 7 = 0");
             !query.atEnd(); query.advance())
            words.push_back(query.textField(0));
        std::string text;
        for (int i = 0; i < count; ++i) {
            std::string word = words[random() % words.size()];
            switch (random() % 8) {
            case 0:
                word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
                break;
            case 1:
                word += 's';
                break;
            case 2:
                word += "ed";
                break;
            case 3:
                word = "(" + word + "),";
                break;
            case 4:
                word += "1";
                break;
            default:
                break;
            }
            text += word;
            text += random() % 12 == 0 ? "  " : " ";
        }
        return text;
    }

    WordDatabase database;
};

TEST_F(MorpherOnALongText, ReadingTheWordListAtOnceMorphsAsAskingWordByWord) {
    std::mt19937 random(2024);
    const std::string texts[] = {authorsProse(80000), dressedWords(random, 40000)};
    for (const std::string& text : texts) {
        for (const std::uint32_t seed : {1u, 7u, 2708534849u}) {
            SynonymLookup atOnce = synonymLookup(database);
            // The same statement without its table's columns: it can only ask key by key.
            SynonymLookup oneByOne(database, "SELECT SYNONYMS FROM wordlist WHERE WORD = ?");
            RandomGenerator generator;
            generator.srand(seed);
            RandomGenerator longWay;
            longWay.srand(seed);
            EXPECT_EQ(morphText(text, atOnce, generator), morphText(text, oneByOne, longWay))
                << text.substr(0, 60) << " seed " << seed;
            EXPECT_EQ(generator.rand(), longWay.rand());
        }
    }
}

} // namespace
} // namespace zv
