#pragma once

#include "db/cpp_sqlite3_exception.h"

#include <gtest/gtest.h>

#include <string>

// Expects the statement to throw CppSQLite3Exception with exactly this code and message.
#define EXPECT_DB_ERROR(statement, expectedCode, expectedMessage)                                  \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << "no CppSQLite3Exception from " #statement;                            \
        } catch (const zv::CppSQLite3Exception& caught) {                                          \
            EXPECT_EQ(caught.errorCode(), expectedCode);                                           \
            EXPECT_EQ(std::string(caught.errorMessage()), std::string(expectedMessage));           \
        }                                                                                          \
    } while (false)
