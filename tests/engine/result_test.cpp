#include "engine/result.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

// A text that is the value and a text that is the reason must never be taken for each other.
TEST(Result, KeepsAValueApartFromAFailureOfTheSameType) {
    const Result<std::string> value = std::string("cut words");
    const Result<std::string> failure = Failure{"no words to cut"};
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(value.value(), "cut words");
    ASSERT_FALSE(failure.ok());
    EXPECT_FALSE(failure);
    EXPECT_EQ(failure.reason(), "no words to cut");

    const Result<Done> done = Done{};
    const Result<Done> refused = Failure{std::string("cannot write")};
    EXPECT_TRUE(done);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.reason(), "cannot write");
}

} // namespace
} // namespace zv
