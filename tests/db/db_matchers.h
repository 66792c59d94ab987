#pragma once

#include "db/database_error.h"

#include <gtest/gtest.h>

#include <string>

// Expects the statement to throw DatabaseError with exactly this code and message.
#define EXPECT_DB_ERROR(statement, expectedCode, expectedMessage)                                  \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << "no DatabaseError from " #statement;                                  \
        } catch (const zv::DatabaseError& caught) {                                                \
            EXPECT_EQ(caught.errorCode(), expectedCode);                                           \
            EXPECT_EQ(std::string(caught.errorMessage()), std::string(expectedMessage));           \
        }                                                                                          \
    } while (false)
