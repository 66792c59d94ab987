#include "db/word_database.h"
#include "poems/poem_context.h"

namespace zv {

OpenWordDatabase::OpenWordDatabase(PoemContext& context) : database_(context.database) {
    database_.open(context.databasePath);
}

OpenWordDatabase::~OpenWordDatabase() {
    database_.close();
}

} // namespace zv
