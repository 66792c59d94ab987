/*
 * Runs the poem command: checks the Regular poem's text, opens the word database for the whole
 * command, builds a word mix for the kind and passes it to the verse or haiku builder. Each kind
 * sets the area's undo copy to the rich text before building. Database errors from the opening or
 * from any builder are caught in one place, which finishes the edit and shows the message.
 */
#include "poems/poem_command.h"

#include "db/database_error.h"
#include "db/database_failure_message.h"
#include "engine/text_area_operations.h"
#include "engine/text_command.h"
#include "engine/text_model.h"
#include "poems/haiku.h"
#include "poems/open_word_database.h"
#include "poems/poem_mix.h"
#include "poems/word_samples.h"
#include "render/utf8.h"

namespace zv {
namespace {

// Below this many characters of plain text the Nonsense poem takes author samples instead.
constexpr std::size_t NONSENSE_MIN_TEXT_LENGTH = 5;

// Each kind runs on the open database and keeps the area's rich-text form as the undo copy.
std::optional<std::string> regularPoem(TextArea& area, PoemContext& context, const std::string& rtf,
                                       const VerseSettings& verse) {
    area.undoCopy() = rtf;
    return buildRhymedVerse(area, context, plainTextOf(rtf), verse, REGULAR_VERSE);
}

std::optional<std::string> zadazovazPoem(TextArea& area, PoemContext& context,
                                         const std::string& rtf, const VerseSettings& verse) {
    const std::string text = plainTextOf(rtf);
    // The phrases are drawn before the undo copy is changed.
    const std::string phrases = randomTableWords(context, PERIOD_PHRASES);
    area.undoCopy() = rtf;
    // Per cycle, three text words, then three phrase words; once the phrases run out they add
    // nothing.
    const std::string mix = mixPoemWords(text, 3, phrases, 3, SampleRunOut::AddsNothing);
    return buildRhymedVerse(area, context, mix, verse, MIXED_VERSE);
}

std::optional<std::string> nonsensePoem(TextArea& area, PoemContext& context,
                                        const std::string& rtf, const VerseSettings& verse) {
    std::string text = plainTextOf(rtf);
    // Counted in characters: text shorter than 5, such as "hi", is replaced wholesale by author
    // samples.
    if (countCharacters(text) < NONSENSE_MIN_TEXT_LENGTH)
        text = authorSamples(context);
    const std::string nonsense = randomTableWords(context, NONSENSE_WORDS);
    area.undoCopy() = rtf;
    // Per cycle, three text words and one nonsense word; once the samples run out, each cycle adds
    // an empty word.
    const std::string mix = mixPoemWords(text, 3, nonsense, 1, SampleRunOut::AddsEmptyWords);
    return buildRhymedVerse(area, context, mix, verse, MIXED_VERSE);
}

std::optional<std::string> haiku(TextArea& area, PoemContext& context, const std::string& rtf) {
    const std::string text = plainTextOf(rtf);
    const std::string authors = authorSamples(context);
    area.undoCopy() = rtf;
    // Per cycle, six text words, then one author-sample word.
    const std::string mix = mixPoemWords(text, 6, authors, 1, SampleRunOut::AddsEmptyWords);
    return buildHaiku(area, context, mix);
}

} // namespace

// Indexes 1 to 3 pick the other kinds; 0, -1 and any other value give Regular.
PoemKind poemKindOf(int selectedIndex) {
    switch (selectedIndex) {
    case 1:
        return PoemKind::Zadazovaz;
    case 2:
        return PoemKind::Nonsense;
    case 3:
        return PoemKind::Haiku;
    default:
        return PoemKind::Regular;
    }
}

std::optional<std::string> runPoemCommand(TextArea& area, PoemContext& context,
                                          const PoemSettings& settings) {
    const std::string rtf = area.rtf();
    // Only the Regular kind with the check on is tested: rich text under 200 characters or plain
    // text without a word ends the command before the database is opened.
    if (settings.kind == PoemKind::Regular && settings.checksTextLength &&
        (rtf.size() < REGULAR_POEM_MIN_RTF_LENGTH || !holdsAWord(plainTextOf(rtf)))) {
        finishEdit(area, context.dialogs);
        showNotEnoughWords(context.dialogs);
        return std::nullopt;
    }
    try {
        // One connection for the whole command: the builders close it when they end.
        OpenWordDatabase open(context);
        switch (settings.kind) {
        case PoemKind::Zadazovaz:
            return zadazovazPoem(area, context, rtf, settings.verse);
        case PoemKind::Nonsense:
            return nonsensePoem(area, context, rtf, settings.verse);
        case PoemKind::Haiku:
            return haiku(area, context, rtf);
        case PoemKind::Regular:
            break;
        }
        // Regular leaves the switch by break, so the switch names every kind and Regular is built
        // here.
        return regularPoem(area, context, rtf, settings.verse);
    } catch (const DatabaseError& error) {
        // The edit is finished before the message box is shown, as in the not-enough-words path.
        finishEdit(area, context.dialogs);
        context.dialogs.showMessage(databaseFailureMessage(error), DATABASE_ERROR_CAPTION);
        return std::nullopt;
    }
}

} // namespace zv
