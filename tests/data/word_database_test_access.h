#pragma once

#include "db/word_database.h"

#include <string>

namespace zv::test {

// The database the build made, opened once for all tests of the suite.
WordDatabase& builtDatabase();

// Field 0 of the first row of a query on the built database ("" when there is no row).
std::string firstField(const std::string& sql);
int firstNumber(const std::string& sql);

} // namespace zv::test
