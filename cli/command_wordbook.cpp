/*
 * Lists, creates, renames and deletes wordbooks in the word database, chosen by the first word
 * after the command. Create checks that the file is readable text, names a new book after the file
 * name, and loads the file into it. Every message goes into one MessageLog, which becomes standard
 * error, and any message at all makes the exit status EXIT_CONVERSION_FAILED.
 */
#include "cli/area_command.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/word_database_option.h"
#include "cli/wordbook_lookup.h"
#include "db/database_failure_message.h"
#include "db/word_database.h"
#include "engine/text_file.h"
#include "fill/fill_target.h"
#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_loader.h"

#include <filesystem>

namespace zv::cli {

namespace {

// Creates the wordbook named after the file and loads the file into it; gives the book name,
// or nothing when a message says why there is none.
std::string createFromFile(const std::string& databasePath, MessageLog& messages,
                           const std::string& file, bool excludeShort) {
    // An unreadable or binary file becomes a usage or not-text error before nameNewWordbook is
    // asked for a name.
    if (!TextFileReader(file).isOpen())
        throw UsageError("cannot read " + file);
    if (isBinaryFile(file))
        throw NotTextInput(notTextFileMessage(file));
    // Only the last path component names the book, so "texts/poems.txt" gives "poems.txt".
    const std::string fileName = std::filesystem::path(file).filename().string();
    const std::optional<NewWordbook> book = nameNewWordbook(databasePath, messages, fileName);
    if (!book) {
        // A refused name with no message from the database is put down to a short file name, so
        // the run still fails with a reason.
        if (messages.text().empty()) // else the database has said why
            messages.showMessage("the file name " + fileName + " is too short to name a wordbook",
                                 "");
        return {};
    }
    WordbookLoad load;
    load.filePath = file;
    load.bookName = book->bookName;
    load.tableName = book->tableName;
    load.excludeShort = excludeShort;
    WordDatabase database;
    if (!openWordDatabase(database, databasePath, messages))
        return {};
    // A load failure is reported under the database error caption, and no book name is printed.
    if (const Result<int> loaded = loadWordbook(database, load); !loaded) {
        messages.showMessage(loaded.reason(), DATABASE_ERROR_CAPTION);
        return {};
    }
    return book->bookName;
}

// The count includes the action word itself, so "rename OLD NEW" needs 3.
void needArguments(const CommandRun& run, std::size_t count, const char* usage) {
    if (run.arguments.size() != count)
        throw UsageError(std::string("wordbook ") + usage);
}

} // namespace

int runWordbook(CommandRun& run) {
    if (run.arguments.empty())
        throw UsageError("needs list, create, rename or delete");
    const std::string& action = run.arguments[0];
    const std::string databasePath = wordDatabasePath(run);
    MessageLog messages;
    if (action == "list") {
        needArguments(run, 1, "list takes nothing more");
        for (const std::string& name : listWordbooks(databasePath, messages))
            run.output += name + "\n";
    } else if (action == "create") {
        needArguments(run, 2, "create needs FILE");
        const std::string book =
            createFromFile(databasePath, messages, run.arguments[1], run.has("exclude-short"));
        if (!book.empty())
            run.output = book + "\n";
    } else if (action == "rename") {
        needArguments(run, 3, "rename needs OLD NEW");
        const std::string& name = run.arguments[1];
        // The new name is handed over as the answer the rename would otherwise ask for; nothing is
        // renamed when the old name is not found.
        if (findWordbook(databasePath, messages, name))
            renameWordbook(databasePath, messages, name,
                           [&] { return std::optional<std::string>(run.arguments[2]); });
    } else if (action == "delete") {
        needArguments(run, 2, "delete needs NAME");
        // Only a found book is deleted, and the confirming callback always answers yes, so nothing
        // is asked.
        if (findWordbook(databasePath, messages, run.arguments[1]))
            deleteWordbook(databasePath, messages, run.arguments[1],
                           [](const std::string&, const std::string&) { return true; });
    } else {
        throw UsageError("needs list, create, rename or delete, not " + action);
    }
    // Messages from every action, including a book that was not found, end up here, and any
    // message turns the exit status into a failure.
    run.error = messages.text();
    return run.error.empty() ? EXIT_OK : EXIT_CONVERSION_FAILED;
}

} // namespace zv::cli
