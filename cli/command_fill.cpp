/*
 * Runs the fill command by pouring words into an area holding the input. The source is a classic
 * author's samples with --author, a wordbook with --wordbook, or random words of the word classes
 * with neither. The two options exclude each other, and a named wordbook must exist before any
 * area is built.
 */
#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/word_database_option.h"
#include "cli/wordbook_lookup.h"
#include "fill/author_text_fill.h"
#include "fill/random_word_fill.h"
#include "fill/wordbook_fill.h"

namespace zv::cli {

int runFill(CommandRun& run) {
    const bool byAuthor = run.has("author");
    const bool byWordbook = run.has("wordbook");
    if (byAuthor && byWordbook)
        throw UsageError("--author and --wordbook exclude each other");
    const std::string databasePath = wordDatabasePath(run);
    if (byWordbook) {
        MessageLog messages;
        // The wordbook is looked up first, so a book that cannot be found fails with the
        // database's messages and prints nothing.
        if (!findWordbook(databasePath, messages, run.value("wordbook", ""))) {
            run.error = messages.text();
            return EXIT_CONVERSION_FAILED;
        }
    }
    const int status = runOnInputArea(
        run,
        [&](TextArea& area, Dialogs& dialogs) {
            const FillTarget target{area, dialogs, databasePath, LookupErrors::Silent};
            if (byAuthor)
                return runAuthorTextFill(target, run.generator, {run.value("author", ""), ""});
            if (byWordbook)
                return fillFromWordbook(target, run.generator, run.value("wordbook", ""));
            return runRandomWordFill(target, run.generator);
        },
        EXIT_CONVERSION_FAILED);
    // A failed pour that showed no message still leaves a reason on standard error, naming the
    // author when --author was given and the wordbook otherwise.
    if (status != EXIT_OK && run.error.empty())
        run.error = byAuthor ? "no samples of the author " + run.value("author", "")
                             : "nothing to pour from the wordbook " + run.value("wordbook", "");
    return status;
}

} // namespace zv::cli
