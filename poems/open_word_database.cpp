/*
 * Ties the context's database connection to a scope: opened by the constructor, closed by the
 * destructor.
 */
#include "poems/open_word_database.h"

#include "db/word_database.h"

namespace zv {

OpenWordDatabase::OpenWordDatabase(PoemContext& context) : database_(context.database) {
    database_.open(context.databasePath);
}

OpenWordDatabase::~OpenWordDatabase() {
    database_.close();
}

} // namespace zv
