#pragma once

#include "db/database_error.h"
#include "db/flat_hash_map.h"
#include "db/word_database.h"
#include "db/word_statement.h"

#include <string>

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

  private:
    WordStatement statement_;
    // A long text asks some tens of thousands of words, most of them many times.
    FlatHashMap<Key, std::string> answers_;
};

} // namespace zv
