// Creating, renaming and deleting wordbooks on a copy of the real word database.
#include "fill_fixture.h"

#include "fill/wordbook_catalogue.h"
#include "fill/wordbook_loader.h"

namespace zv::test {
namespace {

// Tests the naming, creation, renaming, deletion and listing of wordbooks. A book's identity is
// its catalogue row in wordbooks plus the table that row names.
class WordbookCatalogueTest : public FillFixture {
  protected:
    // Returns the catalogue rows as "BOOKNAME|TABLENAME" in the order the query returns them.
    std::vector<std::string> catalogue() {
        WordDatabase database;
        database.open(databasePath);
        std::vector<std::string> rows;
        for (WordQuery row = database.runQuery("SELECT BOOKNAME, TABLENAME FROM wordbooks");
             !row.atEnd(); row.advance())
            rows.push_back(row.textField(0) + "|" + row.textField(1));
        return rows;
    }
    bool tableExists(const std::string& table) {
        // The name is bound and matched exactly against SQLite's own table list.
        return firstField("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                          {table}) == table;
    }
    // These are the two rows the copy starts with. Every new book follows them.
    std::vector<std::string> shipped = {"nonsensewords|nonsensewords1",
                                        "zadazovazphrases|zadazovazphrases2"};
    // Records each question as "text|caption", so tests can check both what was asked and how
    // often.
    Confirm yes = [this](const std::string& text, const std::string& caption) {
        questions.push_back(text + "|" + caption);
        return true;
    };
    Confirm no = [this](const std::string& text, const std::string& caption) {
        questions.push_back(text + "|" + caption);
        return false;
    };
    std::vector<std::string> questions;
    // Names a book after the file and creates it, empty, as the load of a file that cannot be
    // read does.
    std::optional<NewWordbook> createBook(const std::string& fileName) {
        std::optional<NewWordbook> book = nameNewWordbook(databasePath, dialogs, fileName);
        if (book) {
            // An empty file path makes the load create the table with no rows, as a file that
            // cannot be read does.
            WordbookLoad load{"", book->bookName, book->tableName};
            WordDatabase database;
            database.open(databasePath);
            EXPECT_TRUE(loadWordbook(database, load).ok());
        }
        return book;
    }
    AskName answer(std::optional<std::string> name) {
        // Records "new name" in questions for each prompt. Returning nullopt stands for a
        // cancelled prompt.
        return [this, name] {
            questions.push_back("new name");
            return name;
        };
    }
};

TEST(WordbookNamesTest, AFileNameLosesItsExtensionAndItsAwkwardCharacters) {
    const struct {
        const char* file;
        std::optional<std::string> book;
    } cases[] = {
        {"My Words.txt", "My_Words"},
        {"abcd", std::nullopt},
        {".txt", std::nullopt},
        {"a.txt", "a"},
        {"notes", "n"}, // without an extension the last four characters still go
        {"we're #1 (best)!.txt", "we_re__1__best__"},
        {"\"|&!?%$@()#`:;'. ,-.txt", "___________________"},
        {"plus+[x].txt", "plus+[x]"},
        {"two\nlines\tand\r.txt", "two_lines_and_"},
    };
    // The last four characters are removed whether or not they form an extension, which is why
    // "abcd" and ".txt" leave nothing. The punctuation and whitespace listed become '_', while
    // '+', '[' and ']' stay.
    for (const auto& c : cases)
        EXPECT_EQ(bookNameOfFile(c.file), c.book) << c.file;
}

TEST(WordbookNamesTest, TableNamesKeepLettersDigitsAndUnderscores) {
    const struct {
        const char* name;
        int number;
        const char* table;
    } cases[] = {{"my_words", 3, "my_words3"},
                 {"Plus+[x]", 4, "plus__x_4"},
                 {"\xC3\x84rger 2021", 5, "_rger_20215"}, // one "_" per character
                 {"2021", 6, "20216"}};
    // The names are lowercased, and any character that is not a letter, digit or underscore
    // becomes '_' before the number is appended. A leading digit is kept.
    for (const auto& c : cases)
        EXPECT_EQ(newTableName(c.name, c.number), c.table) << c.name;
}

TEST(WordbookNamesTest, NewNamesLoseTheFourteenCharacters) {
    EXPECT_EQ(cleanedNewBookName("best (new) words"), "best -new- words");
    // The first fourteen characters become '-', while the apostrophe, dot, comma and underscore
    // stay.
    EXPECT_EQ(cleanedNewBookName("\"|&!?%$@()#`:;'.,_"), "--------------'.,_");
    EXPECT_EQ(cleanedNewBookName(""), "");
    // Newline, tab and carriage return also become '-', but an ordinary space stays, as in the
    // first case.
    EXPECT_EQ(cleanedNewBookName("two\nlines\tand\r"), "two-lines-and-");
}

TEST_F(WordbookCatalogueTest, CreatingNamesTheBookAfterTheFileAndNumbersADuplicate) {
    // With the catalogue not empty, the book name is lowercased. The table number is 3, after the
    // two shipped rows.
    const auto first = createBook("My Words.txt");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bookName, "my_words");
    EXPECT_EQ(first->tableName, "my_words3");
    const auto second = createBook("MY WORDS.txt");
    ASSERT_TRUE(second);
    // The second name clashes with "my_words" once lowercased, so the book name takes the table's
    // number too.
    EXPECT_EQ(second->bookName, "my_words4");
    EXPECT_EQ(second->tableName, "my_words4");
    const auto digits = createBook("2021 notes.txt");
    EXPECT_EQ(digits->tableName, "2021_notes5");

    std::vector<std::string> expected = shipped;
    expected.insert(expected.end(),
                    {"my_words|my_words3", "my_words4|my_words4", "2021_notes|2021_notes5"});
    EXPECT_EQ(catalogue(), expected);
    for (const char* table : {"my_words3", "my_words4", "2021_notes5"}) {
        EXPECT_TRUE(tableExists(table)) << table;
        // The table name is quoted because "2021_notes5" begins with a digit.
        EXPECT_EQ(firstField(std::string("SELECT COUNT(*) FROM \"") + table + "\""), "0");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WordbookCatalogueTest, TheCataloguesFirstBookKeepsItsCase) {
    run("DELETE FROM wordbooks");
    // On an empty catalogue the name keeps its case and the number restarts at 1.
    EXPECT_EQ(createBook("My Words.txt")->bookName, "My_Words");
    EXPECT_EQ(catalogue(), std::vector<std::string>{"My_Words|my_words1"});
}

TEST_F(WordbookCatalogueTest, AShortFileNameCreatesNothing) {
    // Four characters leave nothing once the last four are removed, so no row and no table are
    // made.
    EXPECT_FALSE(createBook("a.tx"));
    EXPECT_EQ(catalogue(), shipped);
}

TEST_F(WordbookCatalogueTest, NamingABookWritesNothingAndRefusesNamesTheDatabaseKeeps) {
    const auto book = nameNewWordbook(databasePath, dialogs, "taken.txt");
    // Naming only picks the names. The table is created by the load that follows.
    EXPECT_EQ(book->tableName, "taken3");
    EXPECT_FALSE(tableExists("taken3"));
    for (const char* file : {"sqlite_x.txt", "SQLite_x.txt"})
        EXPECT_FALSE(nameNewWordbook(databasePath, dialogs, file)) << file;
    const RecordingDialogs::Message refused{
        "A wordbook can't be named sqlite_x:\nnames beginning with sqlite_ are kept by the "
        "database.",
        "WORDBOOK NAME MESSAGE"};
    EXPECT_EQ(dialogs.messages, (std::vector<RecordingDialogs::Message>{refused, refused}));
    EXPECT_EQ(catalogue(), shipped);
}

TEST_F(WordbookCatalogueTest, RenamingReplacesCharactersAndTouchesOnlyThatBook) {
    for (const char* name : {"BOOKNAME", "ID", "my \"best\" words", "other"})
        run("INSERT INTO wordbooks (BOOKNAME,TABLENAME) VALUES(?,'t')", {name});
    EXPECT_TRUE(renameWordbook(databasePath, dialogs, "BOOKNAME", answer("fresh (new)")));
    EXPECT_TRUE(renameWordbook(databasePath, dialogs, "ID", answer("ID two")));
    EXPECT_TRUE(renameWordbook(databasePath, dialogs, "my \"best\" words", answer("it's: fine")));
    std::vector<std::string> expected = shipped;
    // A cancelled prompt returns false and leaves "other" unchanged.
    EXPECT_FALSE(renameWordbook(databasePath, dialogs, "other", answer(std::nullopt)));
    // The cleaned names keep the apostrophe and the space while '(', ')' and ':' become '-', and
    // each book keeps its table.
    expected.insert(expected.end(), {"fresh -new-|t", "ID two|t", "it's- fine|t", "other|t"});
    EXPECT_EQ(catalogue(), expected);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WordbookCatalogueTest, ProtectedWordbooksAreNeitherRenamedNorDeleted) {
    for (const char* name : {"nonsensewords", "zadazovazphrases"}) {
        dialogs.messages.clear();
        EXPECT_FALSE(renameWordbook(databasePath, dialogs, name, answer("free")));
        EXPECT_FALSE(deleteWordbook(databasePath, dialogs, name, yes));
        EXPECT_EQ(dialogs.messages, (std::vector<RecordingDialogs::Message>{
                                        {"Selected wordbook can't be renamed\n(used by Zodavedez)",
                                         "WORDBOOK RENAME MESSAGE"},
                                        {"Selected wordbook can't be deleted\n(used by Zodavedez)",
                                         "WORDBOOK DELETE MESSAGE"}}));
    }
    // The refusals come before any prompt or confirmation, so nothing was asked.
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(catalogue(), shipped);
    // The shipped book's table keeps all 2010 rows.
    EXPECT_EQ(firstField("SELECT COUNT(*) FROM nonsensewords1"), "2010");
}

// Protection covers the two shipped books only: a name that holds their words is a book like
// any other, and no book takes their names.
TEST_F(WordbookCatalogueTest, OnlyTheShippedNamesAreProtected) {
    const auto book = createBook("my nonsensewords list.txt");
    ASSERT_EQ(book->bookName, "my_nonsensewords_list");
    // The mixed-case name is refused too, so the comparison with the shipped names ignores case.
    for (const char* taken : {"nonsensewords", "ZadazovazPhrases"}) {
        dialogs.messages.clear();
        EXPECT_FALSE(renameWordbook(databasePath, dialogs, book->bookName, answer(taken)));
        EXPECT_EQ(dialogs.messages, (std::vector<RecordingDialogs::Message>{
                                        {std::string("A wordbook can't be renamed to ") + taken +
                                             "\n(used by Zodavedez)",
                                         "WORDBOOK RENAME MESSAGE"}}));
    }
    // A name that merely contains a shipped book's words is accepted.
    EXPECT_TRUE(renameWordbook(databasePath, dialogs, book->bookName, answer("zadazovaz copy")));
    EXPECT_TRUE(deleteWordbook(databasePath, dialogs, "zadazovaz copy", yes));
    EXPECT_EQ(catalogue(), shipped);
    // Deleting also drops the book's table.
    EXPECT_FALSE(tableExists(book->tableName));
}

TEST_F(WordbookCatalogueTest, DeletingAsksOnceThenDropsTheBookAndItsTable) {
    const auto keep = createBook("keep.txt");
    const auto gone = createBook("my \"best\" words.txt");
    ASSERT_TRUE(keep && gone);
    // Renaming the row to "BOOKNAME", a column name, checks that the delete matches the value and
    // not the column.
    run("UPDATE wordbooks SET BOOKNAME = 'BOOKNAME' WHERE TABLENAME = ?", {gone->tableName});

    // The answer "no" returns false and keeps the table.
    EXPECT_FALSE(deleteWordbook(databasePath, dialogs, "BOOKNAME", no));
    EXPECT_TRUE(tableExists(gone->tableName));
    EXPECT_TRUE(deleteWordbook(databasePath, dialogs, "BOOKNAME", yes));
    // Each call asks once, even the declined one.
    EXPECT_EQ(questions,
              (std::vector<std::string>{
                  "Delete the wordbook BOOKNAME? Its words cannot be restored.|Wordbook Delete",
                  "Delete the wordbook BOOKNAME? Its words cannot be restored.|Wordbook Delete"}));
    EXPECT_FALSE(tableExists(gone->tableName));
    EXPECT_TRUE(tableExists(keep->tableName));
    std::vector<std::string> expected = shipped;
    // The earlier book keeps its row and table, with the number it got at creation.
    expected.push_back("keep|keep3");
    EXPECT_EQ(catalogue(), expected);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WordbookCatalogueTest, DeletingABookWithoutACatalogueRowChangesNothing) {
    EXPECT_FALSE(deleteWordbook(databasePath, dialogs, "no such book", yes));
    // No row matches, so the drop is attempted on the table named NONEFOUND. That fails, and no
    // other row is touched.
    EXPECT_EQ(dialogs.messages, (std::vector<RecordingDialogs::Message>{
                                    {"SQLITE_ERROR[1]: no such table: NONEFOUND", "db error"}}));
    EXPECT_EQ(catalogue(), shipped);
}

TEST_F(WordbookCatalogueTest, TheListFollowsTheCatalogue) {
    createBook("zebra.txt");
    createBook("apple.txt");
    WordDatabase database;
    database.open(databasePath);
    EXPECT_EQ(wordbookNames(database),
              (std::vector<std::string>{"nonsensewords", "zadazovazphrases", "zebra", "apple"}));
    EXPECT_EQ(wordbookTableName(database, "apple"), "apple4");
    // The table lookup matches case exactly, and an unknown name gives "".
    EXPECT_EQ(wordbookTableName(database, "APPLE"), "");
}

TEST_F(WordbookCatalogueTest, TheWindowsListOpensTheDatabaseAndReportsWhatFails) {
    createBook("zebra.txt");
    EXPECT_EQ(listWordbooks(databasePath, dialogs),
              (std::vector<std::string>{"nonsensewords", "zadazovazphrases", "zebra"}));
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_TRUE(listWordbooks(folder.file("missing.db"), dialogs).empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "db error");
    // As with the fill, a failed open must not create the file.
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing.db")));

    {
        // Another program writing: the list waits a few seconds, then says so.
        WordDatabase other;
        // The other connection lives only inside this block. Closing it at the brace releases the
        // exclusive lock before the DROP below.
        other.open(databasePath);
        other.runStatement("BEGIN EXCLUSIVE");
        EXPECT_TRUE(listWordbooks(databasePath, dialogs).empty());
        EXPECT_EQ(dialogs.messages.back(),
                  (RecordingDialogs::Message{"The word database is in use by another program.",
                                             "db error"}));
    }

    run("DROP TABLE wordbooks");
    EXPECT_TRUE(listWordbooks(databasePath, dialogs).empty());
    // Once the catalogue table is gone, the list is empty and SQLite's error text is shown.
    EXPECT_EQ(dialogs.messages.back(),
              (RecordingDialogs::Message{"SQLITE_ERROR[1]: no such table: wordbooks", "db error"}));
}

} // namespace
} // namespace zv::test
