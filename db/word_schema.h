#pragma once

#include <array>
#include <string>
#include <vector>

namespace zv {

class WordDatabase;

// A table of one word per row whose IDs run without gaps from 1 to its row count.
struct WordClassTable {
    const char* name;
    int rowCount;
};

// The nine word-class tables in the order of wordlist.CLASSNUM (0 to 8). The row counts are
// constants of the program: the random fill draws IDs from them without asking the database.
constexpr int WORD_CLASS_COUNT = 9;
constexpr std::array<WordClassTable, WORD_CLASS_COUNT> WORD_CLASS_TABLES = {{
    {"nouns", 31021},
    {"pluralnouns", 25711},
    {"verbspast", 8959},
    {"verbsing", 8460},
    {"verbspresent", 5947},
    {"verbs", 5905},
    {"adverbs", 4708},
    {"abstracts", 2833},
    {"adjectives", 14478},
}};

// Rows of authortext (IDs 1 to this count, each author's rows contiguous).
constexpr int AUTHOR_TEXT_ROW_COUNT = 87560;

// The two wordbooks that ship in the database; the poems read their tables.
struct ShippedWordbook {
    const char* bookName;
    const char* tableName;
    int rowCount;
};
constexpr std::array<ShippedWordbook, 2> SHIPPED_WORDBOOKS = {{
    {"nonsensewords", "nonsensewords1", 2010},
    {"zadazovazphrases", "zadazovazphrases2", 641},
}};

// The statement that creates a wordbook table (no space between the name and the parenthesis).
std::string wordbookTableStatement(const std::string& tableName);

// Every CREATE TABLE and CREATE INDEX statement of words54.db, tables first: wordlist,
// syllcounts, the class tables, authornames, authortext, wordbooks and the shipped wordbooks'
// tables, then the indexes on wordlist.WORD, wordlist.RHYMEGROUP and syllcounts.WORD.
std::vector<std::string> wordSchemaStatements();

// Creates every table and index in an open, empty database, and the catalogue rows of the
// shipped wordbooks (their tables stay empty). Throws DatabaseError on failure.
void createWordSchema(WordDatabase& database);

} // namespace zv
