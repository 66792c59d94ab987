#pragma once

#include <string>

namespace zv {

class CppSQLite3Exception;

constexpr const char* DATABASE_IN_USE_MESSAGE = "The word database is in use by another program.";

// What a person is told when a command's database work fails: the exception's message, except
// for a database that another program holds locked past the wait, which says so plainly.
std::string databaseFailureMessage(const CppSQLite3Exception& failure);

} // namespace zv
