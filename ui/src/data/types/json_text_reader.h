#pragma once
// A cursor over one JSON text for the catalogue reader: it reads tokens in place and describes
// every problem with the line and column where it was found. Only the grammar lives here; which
// values a record accepts is the catalogue reader's business.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/result.h"

namespace mg::ui {

class JsonTextReader {
 public:
  // Deep enough for every record; a deeper text gets an ordinary error instead of using up the
  // stack.
  static constexpr int kMaxDepth = 128;

  explicit JsonTextReader(std::string_view text) : text_(text) {}

  // Skips white space; answers the next character, or '\0' at the end of the text.
  char peek();
  bool at_end();
  std::size_t offset() const { return pos_; }

  // Consumes `c` after white space, or fails with "expected `c`".
  Status expect(char c);
  // Consumes `c` after white space when it is there.
  bool consume(char c);

  // Reads a string (escapes decoded, UTF-8 checked) into `out`.
  Status read_string(std::string& out);
  Status read_bool(bool& out);
  Status read_null();

  // A number literal checked against the JSON grammar, not yet consumed.
  struct NumberLiteral {
    std::string_view text;
    bool integral = false;  // no fraction and no exponent
  };
  Result<NumberLiteral> scan_number();
  void consume_number(const NumberLiteral& literal) { pos_ += literal.text.size(); }

  // Skips one whole value of any kind.
  Status skip_value();

  // Nesting bookkeeping for objects and arrays.
  Status enter();
  void leave() { --depth_; }

  // A short description of the value that starts here, for "expected ..., found ..." errors.
  std::string describe_next();

  // `message` followed by the line and column of `offset` (the current position by default).
  Error error_at(std::size_t offset, std::string_view message) const;
  Error error(std::string_view message) const { return error_at(pos_, message); }

 private:
  Status read_literal(std::string_view word);
  Status read_escape(std::string& out);
  Result<std::uint32_t> read_hex4();
  Status skip_container(char close);

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace mg::ui
