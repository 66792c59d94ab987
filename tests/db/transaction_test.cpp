/*
 * Tests Transaction, a scope guard over a WordDatabase. Its writes are kept only when commit is
 * called and are rolled back when the scope is left any other way, including by an exception.
 * committedRows opens a second connection on the same file, so it sees only committed rows. The
 * fixture starts with three rows.
 */
#include "db/transaction.h"

#include "db/database_fixture.h"
#include "db/db_matchers.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace zv {
namespace {

class TransactionTest : public test::DatabaseFixture {
  protected:
    // Counted through a connection of its own, which sees only what was committed.
    int committedRows() {
        // The file name must match the fixture's "words54.db" so that this connection reads the
        // same database.
        WordDatabase reader;
        reader.open(folder.file("words54.db"));
        return reader.runQuery("SELECT count(*) FROM words").intField(0);
    }
};

TEST_F(TransactionTest, KeepsItsWritesOnlyWhenCommitted) {
    // rowsAfter is 4, the fixture's three rows plus the inserted one, only for commit; every other
    // ending leaves 3.
    const struct {
        const char* ending;
        std::function<void(Transaction&)> leave;
        int rowsAfter;
    } cases[] = {
        {"commit", [](Transaction& transaction) { transaction.commit(); }, 4},
        {"scope left", [](Transaction&) {}, 3},
        {"failure thrown", [](Transaction&) { throw std::runtime_error("stop"); }, 3},
        {"database failure thrown",
         [this](Transaction&) { database.runStatement("INSERT INTO nowhere VALUES(1)"); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        try {
            Transaction transaction(database);
            database.runStatement("INSERT INTO words(WORD) VALUES('emu')");
            // Before the transaction ends, the other connection cannot yet see the insert.
            EXPECT_EQ(committedRows(), 3);
            c.leave(transaction);
        } catch (const std::exception&) {
        }
        EXPECT_EQ(committedRows(), c.rowsAfter);
        // Nothing is left open on the connection that wrote either.
        EXPECT_EQ(database.runQuery("SELECT count(*) FROM words").intField(0), c.rowsAfter);
        // Removes the inserted row so each case starts again from three rows; after a rollback it
        // deletes nothing.
        database.runStatement("DELETE FROM words WHERE WORD = 'emu'");
    }
}

TEST_F(TransactionTest, AnImmediateOneFindsAWriterAtOnce) {
    WordDatabase writer;
    writer.open(folder.file("words54.db"));
    writer.runStatement("BEGIN IMMEDIATE");
    // A zero busy timeout makes the lock conflict fail at once instead of waiting.
    database.runStatement("PRAGMA busy_timeout = 0");
    // An immediate transaction asks for the write lock at BEGIN, so it meets the other
    // connection's lock and throws SQLITE_BUSY from the constructor.
    EXPECT_DB_ERROR(Transaction(database, Transaction::Lock::Immediate), 5,
                    "SQLITE_BUSY[5]: database is locked");
    {
        // A deferred one takes no lock until it writes, and reads beside the writer.
        Transaction reading(database);
        EXPECT_EQ(database.runQuery("SELECT count(*) FROM words").intField(0), 3);
        reading.commit();
    }
    writer.runStatement("ROLLBACK");
    // Once the writer has rolled back, the lock is free and the immediate transaction starts.
    Transaction writing(database, Transaction::Lock::Immediate);
    database.runStatement("INSERT INTO words(WORD) VALUES('emu')");
    writing.commit();
    EXPECT_EQ(committedRows(), 4);
}

TEST_F(TransactionTest, OneThatSqliteEndedLeavesQuietly) {
    {
        Transaction transaction(database);
        database.runStatement("INSERT INTO words(WORD) VALUES('emu')");
        // This ROLLBACK ends the transaction inside SQLite, so the guard's own cleanup at scope
        // exit must not throw, and the next transaction must begin cleanly.
        database.runStatement("ROLLBACK");
    }
    Transaction next(database);
    database.runStatement("INSERT INTO words(WORD) VALUES('owl')");
    next.commit();
    EXPECT_EQ(committedRows(), 4);
}

} // namespace
} // namespace zv
