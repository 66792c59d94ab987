#pragma once

#include <string>

namespace zv {

class DatabaseError;

// The caption of every message that tells of a failed database.
constexpr const char* DATABASE_ERROR_CAPTION = "db error";
// The message of a failed lookup that is told without its detail.
constexpr const char* DATABASE_ERROR_MESSAGE = "Zivureduv database error";
constexpr const char* DATABASE_IN_USE_MESSAGE = "The word database is in use by another program.";

// What a person is told when a command's database work fails: the exception's message, except
// for a database that another program holds locked past the wait, which says so plainly.
std::string databaseFailureMessage(const DatabaseError& failure);

} // namespace zv
