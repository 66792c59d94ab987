#pragma once

#include <exception>

namespace zv {

// The one exception type of the database layer: an SQLite result code (or LAYER_ERROR for the
// layer's own checks) and the message "NAME[code]: detail".
class DatabaseError : public std::exception {
  public:
    static constexpr int LAYER_ERROR = 1000;

    // The detail is copied; an absent detail prints as empty.
    DatabaseError(int code, const char* detail);
    // Takes over an error string that SQLite allocated and releases it once the message is made.
    static DatabaseError takingOver(int code, char* sqliteDetail);

    DatabaseError(const DatabaseError& other);
    DatabaseError& operator=(const DatabaseError& other);
    ~DatabaseError() override;

    int errorCode() const { return code_; }
    const char* errorMessage() const;
    const char* what() const noexcept override { return errorMessage(); }

    // "SQLITE_BUSY" for 5, "CPPSQLITE_ERROR" for 1000, "UNKNOWN_ERROR" for a code without a name.
    static const char* errorCodeAsString(int code);

  private:
    int code_;
    char* message_; // allocated by SQLite, may be null when SQLite is out of memory
};

} // namespace zv
