#include "effects/word_replacement_command.h"

#include "db/database_error.h"
#include "db/database_failure_message.h"
#include "db/transaction.h"
#include "engine/text_area_operations.h"
#include "engine/text_command.h"
#include "engine/text_model.h"

namespace zv {

namespace {

std::nullopt_t stopWithMessage(TextArea& area, Dialogs& dialogs, const std::string& text,
                               const std::string& caption) {
    finishEdit(area, dialogs);
    dialogs.showMessage(text, caption);
    return std::nullopt;
}

} // namespace

std::optional<std::string> runWordReplacement(TextArea& area, Dialogs& dialogs,
                                              const std::string& databasePath, bool collapsesSpaces,
                                              const WordReplacement& replace) {
    TextCommandFrame frame;
    frame.collapsesSpaces = collapsesSpaces;
    return runTextCommand(
        area, dialogs, frame, [&](std::string_view plainText) -> std::optional<std::string> {
            if (countWords(plainText) < 2 || !holdsAWord(plainText))
                return stopWithMessage(area, dialogs, NOT_ENOUGH_WORDS_TEXT,
                                       NOT_ENOUGH_WORDS_CAPTION);
            try {
                WordDatabase database;
                database.open(databasePath);
                // A long text asks tens of thousands of words all over the file: read through
                // a mapping of the file, its pages cost no read call each.
                database.runStatement("PRAGMA mmap_size=268435456");
                // One read for the whole replacement: the database stays as it is while the
                // command asks it, and the lookups need not take the file's lock one by one.
                Transaction read(database);
                std::string result = replace(plainText, database);
                read.commit();
                return result;
            } catch (const DatabaseError& failure) {
                return stopWithMessage(area, dialogs, databaseFailureMessage(failure),
                                       DATABASE_ERROR_CAPTION);
            }
        });
}

} // namespace zv
