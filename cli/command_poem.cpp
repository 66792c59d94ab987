/*
 * Builds a poem from the input through the window's poem command. The options become PoemSettings:
 * the kind by name, 5 to 10 beats per line for each of the two lines (default 7), and rhymes in
 * pairs unless --alternate is given. A fresh WordDatabase and PoemState are handed to the command
 * inside a PoemContext, together with the database path and the generator.
 */
#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/word_database_option.h"
#include "db/word_database.h"
#include "poems/poem_command.h"

#include <iterator>

namespace zv::cli {

namespace {

PoemKind poemKindNamed(const std::string& name) {
    // In the order of the window's poem-kind box.
    const char* const names[] = {"regular", "zadazovaz", "nonsense", "haiku"};
    // A name's position is the index passed to poemKindOf, so "haiku" gives poemKindOf(3); the
    // array's order has to follow that mapping.
    for (int index = 0; index < int(std::size(names)); ++index)
        if (name == names[index])
            return poemKindOf(index);
    throw UsageError("--kind needs regular, zadazovaz, nonsense or haiku");
}

} // namespace

int runPoem(CommandRun& run) {
    PoemSettings settings;
    settings.kind = poemKindNamed(run.value("kind", "regular"));
    settings.verse.beats1 = run.intValue("beats1", 7, 5, 10);
    settings.verse.beats2 = run.intValue("beats2", 7, 5, 10);
    settings.verse.rhyme = run.has("alternate") ? RhymeMode::Alternate : RhymeMode::Pairs;
    // The command is told not to check the text's length.
    settings.checksTextLength = false;
    const std::string databasePath = wordDatabasePath(run);
    // A freshly started program: a closed connection and the poem state as the form starts it.
    WordDatabase database;
    PoemState state;
    return runOnInputArea(
        run,
        [&](TextArea& area, Dialogs& dialogs) {
            PoemContext context{database, databasePath, run.generator, state, dialogs};
            return runPoemCommand(area, context, settings);
        },
        EXIT_CONVERSION_FAILED);
}

} // namespace zv::cli
