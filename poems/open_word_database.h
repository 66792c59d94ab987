#pragma once

#include "poems/poem_context.h"

namespace zv {

// Opens the word database on the context's connection and closes it again when it goes out of
// scope; a file that cannot be opened throws DatabaseError.
class OpenWordDatabase {
  public:
    explicit OpenWordDatabase(PoemContext& context);
    ~OpenWordDatabase();
    OpenWordDatabase(const OpenWordDatabase&) = delete;
    OpenWordDatabase& operator=(const OpenWordDatabase&) = delete;

  private:
    WordDatabase& database_;
};

} // namespace zv
