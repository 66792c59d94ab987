#pragma once

#include <string>
#include <utility>
#include <variant>

namespace zv {

// The reason an operation failed, as a Result is made from it: `return Failure{message};`.
template <typename Reason = std::string> struct Failure { Reason reason; };
template <typename Reason> Failure(Reason) -> Failure<Reason>;
Failure(const char*)->Failure<std::string>;

// The value of an operation that gives nothing but its success: Result<Done>.
struct Done {};

// What an operation that can fail gives: its value, or the reason it failed, never both and
// never neither (the shape of C++23's std::expected, which this C++17 code cannot use yet).
template <typename T, typename Reason = std::string> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure<Reason> failure) : state_(std::in_place_index<1>, std::move(failure.reason)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const { return std::get<0>(state_); }
    // Only when not ok().
    const Reason& reason() const { return std::get<1>(state_); }

  private:
    std::variant<T, Reason> state_;
};

} // namespace zv
