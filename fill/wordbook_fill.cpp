/*
 * Pours random words from a wordbook into the text area. The book's table is found through the
 * catalogue and its highest ID read; then 300 IDs are drawn, and for each a piece number picks one
 * word of a stored ten-word group. The words, each after a space, go to runTextCommand as the
 * replacement text. Database failures are shown and leave the area untouched.
 */
#include "fill/wordbook_fill.h"

#include "db/database_error.h"
#include "db/word_database.h"
#include "engine/random_generator.h"
#include "engine/text_command.h"
#include "fill/wordbook_catalogue.h"

namespace zv {

namespace {

// Piece `number` of the entry split at every single space, or nothing past its last piece.
std::optional<std::string_view> pieceOf(std::string_view entry, int number) {
    // For "a b c", piece 1 skips "a " and gives "b"; piece 3 runs out of spaces and gives nothing.
    // A double space yields an empty piece.
    for (int piece = 0; piece < number; ++piece) {
        const std::size_t space = entry.find(' ');
        if (space == std::string_view::npos)
            return std::nullopt;
        entry.remove_prefix(space + 1);
    }
    return entry.substr(0, entry.find(' '));
}

} // namespace

std::string wordbookWords(WordDatabase& database, const std::string& tableName, int highestId,
                          RandomGenerator& generator) {
    WordStatement lookup =
        database.prepare("SELECT WORD FROM " + tableIdentifier(tableName) + " WHERE ID = ?");
    std::string words;
    for (int entry = 0; entry < WORDBOOK_FILL_ENTRIES; ++entry) {
        const int id = generator.drawReduced(highestId);
        // An ID with no row gives the empty word, which comes out whole as a lone space.
        const std::string word = lookup.firstField({std::to_string(id)}).value_or("");
        // Drawn even for a single-word entry, so each entry always takes two draws.
        const int number = generator.drawReduced(WORDBOOK_GROUP_SIZE);
        const std::optional<std::string_view> piece = word.find(' ') == std::string::npos
                                                          ? std::optional<std::string_view>(word)
                                                          : pieceOf(word, number);
        if (piece)
            words.append(" ").append(*piece);
    }
    return words;
}

std::optional<std::string> fillFromWordbook(const FillTarget& target, RandomGenerator& generator,
                                            const std::string& bookName) {
    WordDatabase database;
    if (!openWordDatabase(database, target.databasePath, target.dialogs))
        return std::nullopt;
    std::string words;
    try {
        const std::string tableName = wordbookTableName(database, bookName);
        // A book without a catalogue row gives an empty table name, so the query names the
        // identifier "" and its failure reaches the catch below.
        const int highestId =
            database.runQuery("SELECT MAX(ID) FROM " + tableIdentifier(tableName)).intField(0, 0);
        if (highestId <= 0) // an empty wordbook pours nothing
            return std::nullopt;
        words = wordbookWords(database, tableName, highestId, generator);
    } catch (const DatabaseError& error) {
        showDatabaseError(target.dialogs, error);
        return std::nullopt;
    }
    // Closed once the words are read, before the area is changed.
    database.close();
    TextCommandFrame frame;
    frame.readsPlainText = false;
    frame.finishEdit = FinishEditOrder::Never;
    return runTextCommand(target.area, target.dialogs, frame,
                          [&](std::string_view) { return words; });
}

} // namespace zv
