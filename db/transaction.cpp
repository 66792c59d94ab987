#include "db/transaction.h"

#include "db/database_error.h"
#include "db/word_database.h"

namespace zv {

Transaction::Transaction(WordDatabase& database, Lock lock) : database_(database) {
    database_.runStatement(lock == Lock::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (committed_)
        return;
    try {
        database_.runStatement("ROLLBACK");
    } catch (const DatabaseError&) {
        // SQLite has rolled the transaction back itself (as after a full disk).
    }
}

void Transaction::commit() {
    database_.runStatement("COMMIT");
    committed_ = true;
}

} // namespace zv
