/*
 * Fills a text area from the word database: either random text samples from a chosen author's
 * range of authortext IDs, or otherwise the wordbook fill. runAuthorTextFill picks the branch from
 * the dialog's choice. The author branch opens the database, reads the author's STARTID and ENDID,
 * and only then runs the text command, whose producer draws samples from the database it already
 * opened.
 */
#include "fill/author_text_fill.h"

#include "db/database_error.h"
#include "db/database_failure_message.h"
#include "db/word_database.h"
#include "engine/random_generator.h"
#include "engine/text_area_operations.h"
#include "engine/text_command.h"
#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_fill.h"

namespace zv {

namespace {

struct SampleRange {
    int start = 0;
    int end = 0;
};

std::string authorSamples(const FillTarget& target, WordDatabase& database, SampleRange range,
                          RandomGenerator& generator) {
    std::string samples;
    for (int i = 0; i < AUTHOR_FILL_SAMPLES; ++i) {
        // The offset from start is drawn from the range's width, and runAuthorBranch only calls
        // this when that width is positive.
        const int id = range.start + generator.drawReduced(range.end - range.start);
        samples += target.queryFirstField(
            database, "SELECT TEXTSAMPLE FROM authortext WHERE ID = " + std::to_string(id));
        // One space follows each sample. The frame's space collapsing later merges the runs of
        // spaces this may leave.
        samples += ' ';
    }
    return samples;
}

std::optional<std::string> runAuthorBranch(const FillTarget& target, RandomGenerator& generator,
                                           const std::string& author) {
    WordDatabase database;
    if (!openWordDatabase(database, target.databasePath, target.dialogs))
        return std::nullopt;
    target.dialogs.showWaitMessage();
    std::optional<SampleRange> range;
    try {
        const WordQuery row =
            database.runQuery("SELECT STARTID,ENDID FROM authornames WHERE AUNAME = ?", {author});
        // Only the first matching row is read, and no row leaves range empty.
        if (!row.atEnd())
            range = SampleRange{row.intField(0), row.intField(1)};
    } catch (const DatabaseError&) {
        // Every exit after the wait message still finishes the edit on the area before returning
        // nothing.
        finishEdit(target.area, target.dialogs);
        target.dialogs.showMessage(DATABASE_ERROR_MESSAGE, DATABASE_ERROR_CAPTION);
        return std::nullopt;
    }
    if (!range || range->end <= range->start) { // no such author, or no samples to draw from
        finishEdit(target.area, target.dialogs);
        return std::nullopt;
    }
    TextCommandFrame frame;
    // The producer ignores the area's text, so the area is not read.
    frame.readsPlainText = false;
    frame.collapsesSpaces = true;
    return runTextCommand(target.area, target.dialogs, frame, [&](std::string_view) {
        return authorSamples(target, database, *range, generator);
    });
}

} // namespace

std::optional<std::string> runAuthorTextFill(const FillTarget& target, RandomGenerator& generator,
                                             const AuthorChoice& choice) {
    // An author counts only when it is not the placeholder entry and has more than one character.
    // The empty texts of a cancelled dialog fail this test and the wordbook test alike.
    const bool authorChosen =
        choice.author.find(NO_AUTHOR_ENTRY) == std::string::npos && choice.author.size() > 1;
    if (authorChosen)
        return runAuthorBranch(target, generator, choice.author);
    const bool wordbookChosen =
        !choice.wordbook.empty() && choice.wordbook.find(NO_WORDBOOK_ENTRY) == std::string::npos;
    if (wordbookChosen)
        return fillFromWordbook(target, generator, choice.wordbook);
    return std::nullopt;
}

} // namespace zv
