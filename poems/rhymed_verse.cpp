#include "poems/rhymed_verse.h"

#include "db/word_database.h"
#include "poems/database_words.h"
#include "poems/syllables.h"
#include "poems/verse_words.h"

namespace zv {
namespace {

// The stages a failure in alternate rhyme is told by.
enum Stage {
    LoadingSyllables = 1,
    BeforeFirstQuatrain = 2,
    TakingFirstLineWords = 3,
    CompletingQuatrain = 4,
    AfterQuatrain = 5,
};

class RhymedVerseBuilder {
  public:
    RhymedVerseBuilder(PoemContext& context, std::string_view text, const VerseSettings& settings,
                       const VerseVariant& variant)
        : context_(context), state_(context.state), settings_(settings), lineEnd_(variant.lineEnd),
          words_(text, RHYMED_VERSE_INPUT_LIMIT) {}

    std::string build() {
        html_ = POEM_HTML_HEAD;
        loadSyllableCounts(context_.database, words_.text(), state_.syllableCache);
        stage_ = BeforeFirstQuatrain;
        if (settings_.rhyme == RhymeMode::Pairs)
            buildCouplets();
        else
            buildQuatrains();
        return html_ + POEM_HTML_TAIL;
    }

    Stage stage() const { return stage_; }

  private:
    // A line that is written only once its rhyming line follows.
    void buildCouplets() {
        for (bool firstLine = true; words_.mayBegin(); firstLine = !firstLine, words_.passOver()) {
            if (firstLine) {
                line_.clear();
                state_.stanzaEndWord = settingLine(settings_.beats1, RhymeSlot::A);
            } else {
                rhymingLine(settings_.beats2, state_.rhymeGroupA);
                html_ += line_ + lineEnd_;
            }
        }
    }

    // A quatrain once begun is completed, with database words alone when the text runs out.
    void buildQuatrains() {
        for (; words_.mayBegin(); words_.passOver()) {
            stage_ = TakingFirstLineWords;
            line_.clear();
            const int missing = words_.fillLine(line_, settings_.beats1, 0, state_.syllableCache);
            stage_ = CompletingQuatrain;
            state_.stanzaEndWord = endLine(missing, RhymeSlot::A);
            state_.secondEndWord = settingLine(settings_.beats2, RhymeSlot::B);
            html_ += line_;
            line_.clear();
            rhymingLine(settings_.beats1, state_.rhymeGroupA);
            rhymingLine(settings_.beats2, state_.rhymeGroupB);
            stage_ = AfterQuatrain;
            html_ += line_ + lineEnd_;
        }
    }

    // A line that sets a rhyme: text words, then a database word of the missing syllables, whose
    // rhyme group goes into the slot. Returns that end word.
    std::string settingLine(int beats, RhymeSlot slot) {
        return endLine(words_.fillLine(line_, beats, 0, state_.syllableCache), slot);
    }

    std::string endLine(int missingSyllables, RhymeSlot slot) {
        const std::string end = randomWordBySyllables(context_, missingSyllables, slot);
        appendFoundWord(line_, end);
        line_ += lineEnd_;
        return end;
    }

    // A line that rhymes: its rhyme word is drawn first and counts first; text words and a
    // filler of the missing syllables come before it.
    void rhymingLine(int beats, std::string group) {
        const std::string rhyme = randomRhymingWord(context_, group);
        const int missing =
            words_.fillLine(line_, beats, state_.rhymeSyllables, state_.syllableCache);
        const std::string filler = randomWordBySyllables(context_, missing, RhymeSlot::A);
        appendFoundWord(line_, filler, " ");
        appendFoundWord(line_, rhyme);
        line_ += lineEnd_;
    }

    PoemContext& context_;
    PoemState& state_;
    const VerseSettings& settings_;
    const std::string lineEnd_;
    VerseWords words_;
    std::string html_;
    std::string line_;
    Stage stage_ = LoadingSyllables;
};

} // namespace

std::optional<std::string> buildRhymedVerse(TextArea& area, PoemContext& context,
                                            std::string_view text, const VerseSettings& settings,
                                            const VerseVariant& variant) {
    RhymedVerseBuilder builder(context, text, settings, variant);
    const bool toldByStage = variant.failsWithStageDigit && settings.rhyme == RhymeMode::Alternate;
    return showPoem(
        area, context, [&] { return builder.build(); },
        [&] { return toldByStage ? std::to_string(builder.stage()) : POEM_FAILURE_TEXT; });
}

} // namespace zv
