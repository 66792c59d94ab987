/*
 * Pours RANDOM_FILL_WORDS random words from the word class tables into a text area.
 * runRandomWordFill opens the database and shows the wait message, then runs the text command. Its
 * producer ignores the area's text and makes one single-value query per word on the open database.
 */
#include "fill/random_word_fill.h"

#include "db/word_database.h"
#include "db/word_schema.h"
#include "engine/random_generator.h"
#include "engine/text_command.h"

namespace zv {

std::string randomWords(const FillTarget& target, WordDatabase& database,
                        RandomGenerator& generator) {
    std::string words;
    for (int k = 0; k < RANDOM_FILL_WORDS; ++k) {
        // The modulo cycles through the tables: with nine tables, words 0, 9 and 18 all come from
        // the first one.
        const WordClassTable& table = WORD_CLASS_TABLES[k % WORD_CLASS_COUNT];
        const int id = generator.drawReduced(table.rowCount);
        words += target.queryFirstField(database, std::string("SELECT WORD FROM ") + table.name +
                                                      " WHERE ID = " + std::to_string(id));
        words += ' ';
    }
    return words;
}

std::optional<std::string> runRandomWordFill(const FillTarget& target, RandomGenerator& generator) {
    WordDatabase database;
    if (!openWordDatabase(database, target.databasePath, target.dialogs))
        return std::nullopt;
    target.dialogs.showWaitMessage();
    TextCommandFrame frame;
    frame.readsPlainText = false;
    // The edit is finished before the new words are displayed.
    frame.finishEdit = FinishEditOrder::BeforeDisplay;
    return runTextCommand(target.area, target.dialogs, frame, [&](std::string_view) {
        return randomWords(target, database, generator);
    });
}

} // namespace zv
