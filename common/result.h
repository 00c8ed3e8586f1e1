#pragma once
// Errors as values: a failing operation answers its own description as text, and nothing throws
// across a module boundary (the router, a front-end callback).

#include <string>
#include <utility>
#include <variant>

namespace mg {

struct Error {
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const std::string& error() const { return std::get<1>(state_).message; }
  Error&& take_error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, Error> state_;
};

// The outcome of an operation that answers nothing but success or an error.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error.message)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }
  Error take_error() && { return Error{std::move(error_)}; }

 private:
  std::string error_;
  bool failed_ = false;
};

using Status = Result<void>;

}  // namespace mg

// Early returns of a failure, in standard C++. MG_TRY(expr) returns the error of the Result or
// Status that `expr` answers, if any. MG_TRY_ASSIGN(var, expr) declares `var` as the Result that
// `expr` answers and returns its error, if any; `var` then holds a value.
#define MG_TRY(expr)                                     \
  do {                                                   \
    if (auto mg_try_outcome = (expr); !mg_try_outcome) { \
      return std::move(mg_try_outcome).take_error();     \
    }                                                    \
  } while (false)
#define MG_TRY_ASSIGN(var, expr) \
  auto var = (expr);             \
  if (!var) return std::move(var).take_error()
