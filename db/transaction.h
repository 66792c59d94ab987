#pragma once

namespace zv {

class WordDatabase;

// One transaction on an open database: begun when made, kept only by commit(). Leaving the
// scope without commit(), by a return or a thrown failure, rolls back what it wrote.
class Transaction {
  public:
    enum class Lock {
        Deferred,  // takes the file's lock at the first read or write
        Immediate, // takes the write lock now: a database another program writes fails here
    };

    // Throws DatabaseError when the transaction cannot begin.
    explicit Transaction(WordDatabase& database, Lock lock = Lock::Deferred);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // Throws DatabaseError when the commit fails; the destructor then rolls back what is left.
    void commit();

  private:
    WordDatabase& database_;
    bool committed_ = false;
};

} // namespace zv
