#pragma once

#include "db/database_error.h"
#include "db/flat_hash_map.h"
#include "db/keyed_column.h"
#include "db/word_database.h"
#include "db/word_numbering.h"
#include "db/word_statement.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv {

// A single-value lookup of one key, as queryFirstField answers it, for a command that asks
// the same database many times while the database does not change: the statement is prepared
// once with the key as its one parameter, and each key is asked at most once. A database
// error during a lookup gives the empty text without a message and is not remembered, so a
// later lookup of the same key asks again.
template <class Key> class CachedLookup {
  public:
    // Throws DatabaseError when the statement cannot be prepared (a missing table, say).
    CachedLookup(WordDatabase& database, const std::string& sql)
        : statement_(database.prepare(sql)) {}
    // The lookup of a column by the text of another, which can also read many keys at once.
    CachedLookup(WordDatabase& database, KeyedColumn column)
        : statement_(database.prepare(column.lookupSql())), database_(&database),
          column_(std::move(column)) {}

    const std::string& operator()(const Key& key) {
        if (const std::string* known = answers_.find(key))
            return *known;
        try {
            statement_.bind(1, key);
            return answers_.insert(key, statement_.firstField());
        } catch (const DatabaseError&) {
            static const std::string noAnswer;
            return noAnswer;
        }
    }

    // Whether the answer for `key` is kept (asked before, without a database error).
    bool remembers(const Key& key) { return answers_.find(key) != nullptr; }

    // The answers of many keys by their numbers, as asking them would answer them, read in one
    // pass over the table: past some thousands of keys that costs less than asking each. Nothing
    // when there are fewer, or when the table cannot be read so; the keys are then asked one
    // by one.
    std::optional<std::vector<std::string>> answersAtOnce(const WordNumbering& keys) {
        if (!column_ || keys.size() < KEYS_WORTH_A_WHOLE_READ)
            return std::nullopt;
        return readAnswers(*database_, *column_, keys);
    }

  private:
    static constexpr std::size_t KEYS_WORTH_A_WHOLE_READ = 4000;

    WordStatement statement_;
    WordDatabase* database_ = nullptr;
    std::optional<KeyedColumn> column_;
    // A long text asks some tens of thousands of words, most of them many times.
    FlatHashMap<Key, std::string> answers_;
};

} // namespace zv
