// The replacements on the real word database give what their literal form gives, word for
// word and draw for draw, on random texts and seeds.
#include "effects/morpher.h"
#include "effects/swapper.h"

#include "db/word_database.h"
#include "engine/text_area_operations.h"
#include "literal_replacements.h"
#include "render/memory_text_area.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zv {
namespace {

// Words of the real database: with synonyms, with a class, in the plural, unknown forms.
std::vector<std::string> vocabulary(WordDatabase& database) {
    std::vector<std::string> words;
    WordQuery query = database.runQuery(
        "SELECT WORD FROM wordlist WHERE ID % 211 = 0 OR (SYNONYMS <> '' AND ID % 97 = 0)");
    for (; !query.atEnd(); query.advance())
        words.push_back(query.textField(0));
    return words;
}

// Real words dressed as text meets them: capitals, marks, plurals, past forms, digits, stop
// words, repeats, runs of spaces and line feeds.
std::string randomText(std::mt19937& random, const std::vector<std::string>& words, int count) {
    static const std::vector<std::string> others = {
        "the", "The", "I", "a", "x", "1999,", "o'er", "(", "", "caf\xC3\xA9", "end.\nNext"};
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    std::uniform_int_distribution<std::size_t> pickOther(0, others.size() - 1);
    std::uniform_int_distribution<int> dress(0, 15);
    std::vector<std::string> used;
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string word;
        const int how = dress(random);
        if (how == 0) {
            word = others[pickOther(random)];
        } else if (how == 1 && !used.empty()) {
            word = used[random() % used.size()];
        } else {
            word = words[pick(random)];
            if (how == 2)
                word[0] = char(std::toupper(static_cast<unsigned char>(word[0])));
            else if (how == 3)
                word += "s";
            else if (how == 4)
                word += "ed";
            else if (how == 5)
                word = "(" + word + "),";
            else if (how == 6)
                word = "\"" + word + "!";
            used.push_back(word);
        }
        text += word;
        text += random() % 10 == 0 ? (random() % 2 ? "\n" : "  ") : " ";
    }
    return text;
}

class LiteralAgreementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        database.open(ZV_WORDS_DB);
        words = vocabulary(database);
        ASSERT_GT(words.size(), 400u);
    }

    // Runs the command on an area holding the text and the literal form on the area's plain
    // text, from the same seed; both must give the same result and leave the generator alike.
    template <class Command, class Literal>
    void expectAgreement(const std::string& text, std::uint32_t seed, Command command,
                         Literal literal) {
        MemoryTextArea area;
        area.setPlainText(text);
        const std::string plainText = plainTextOf(area);
        test::RecordingDialogs dialogs;
        RandomGenerator generator;
        generator.srand(seed);
        const std::optional<std::string> result = command(area, dialogs, generator, ZV_WORDS_DB);
        RandomGenerator literalGenerator;
        literalGenerator.srand(seed);
        ASSERT_TRUE(result) << text;
        EXPECT_EQ(*result, literal(plainText, database, literalGenerator)) << text;
        EXPECT_EQ(generator.rand(), literalGenerator.rand()) << text;
    }

    WordDatabase database;
    std::vector<std::string> words;
};

TEST_F(LiteralAgreementTest, MorphAgreesWithItsLiteralForm) {
    std::mt19937 random(54);
    for (int round = 0; round < 40; ++round) {
        const std::string text = randomText(random, words, 2 + int(random() % 1500));
        expectAgreement(text, std::uint32_t(random()), runMorph, literal::morph);
    }
}

TEST_F(LiteralAgreementTest, SwapAgreesWithItsLiteralForm) {
    std::mt19937 random(1003);
    for (int round = 0; round < 40; ++round) {
        const std::string text = randomText(random, words, 2 + int(random() % 800));
        expectAgreement(text, std::uint32_t(random()), runSwap, literal::swap);
    }
}

} // namespace
} // namespace zv
