#pragma once
// The tokens of JSON text, with the position of each fault. Both programs read JSON through this
// lexer: readers that need more than a generic value (duplicate keys refused, records in
// declaration order) are written on it and on `read_value` (value_reader.h), so every reader
// applies the same grammar, limits and wording.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/result.h"

namespace mg::json {

// Arrays and objects may nest this many levels; one more is refused.
inline constexpr int max_depth = 127;

enum class TokenKind {
  begin_array,
  end_array,
  begin_object,
  end_object,
  colon,
  comma,
  string,
  unsigned_integer,  // a non-negative number written without fraction or exponent
  signed_integer,    // a negative one
  floating,          // one with fraction or exponent, or too large for 64 bits
  boolean,
  null,
  end,      // nothing but whitespace is left
  invalid,  // a byte that starts no token; the reader decides what it expected there
};

struct Token {
  TokenKind kind = TokenKind::end;
  std::size_t offset = 0;  // of the token's first byte in the text
  // The decoded content of a string, or a number as written. A string's may point into the
  // lexer's own buffer, so it is valid only until the next call of `next`.
  std::string_view text;
  union {  // the one that `kind` names
    std::uint64_t unsigned_value = 0;
    std::int64_t signed_value;
    double float_value;
  };
  bool boolean_value = false;
};

// Whether a number token is written without fraction or exponent (a floating one is when it is
// too large for 64 bits).
inline bool written_as_integer(const Token& number) {
  return number.kind != TokenKind::floating ||
         number.text.find_first_of(".eE") == std::string_view::npos;
}

// Whether a number too large for a double is a fault of the text (the host's rule: such a value
// could not be written back) or reads as an infinity that the reader judges itself.
enum class NumberRange { finite, unbounded };

class Lexer {
 public:
  // The text is not copied: it must outlive the lexer.
  explicit Lexer(std::string_view text, NumberRange range = NumberRange::finite)
      : text_(text), range_(range) {}

  // Skips whitespace (space, tab, line feed, carriage return) and reads the next token. Fails on
  // a malformed string, number or literal.
  Result<Token> next();

  // Skips whitespace and takes `punctuation` (one of `[]{}:,`) when it comes next: the common
  // case of a reader's step without building a token.
  bool take(char punctuation) {
    skip_whitespace();
    if (at_ == text_.size() || text_[at_] != punctuation) return false;
    ++at_;
    return true;
  }

  // Skips whitespace and fails with "trailing characters" unless the text ends there.
  Status expect_end();

  // The fault's description followed by " at line L column C" for the byte at `offset`. Lines
  // count from 1; a column counts the characters of its line up to and including that byte, so
  // a fault at the end of the text names the last character (column 0 on an empty line).
  Error error_at(std::size_t offset, std::string_view description) const;

  std::string_view text() const { return text_; }
  // Just past the last token read.
  std::size_t offset() const { return at_; }

 private:
  // Space, tab, line feed and carriage return, looked up in one step: indented text is mostly
  // whitespace.
  static constexpr std::array<bool, 256> whitespace_bytes = [] {
    std::array<bool, 256> table{};
    for (unsigned char byte : {' ', '\t', '\n', '\r'}) table[byte] = true;
    return table;
  }();
  void skip_whitespace() {
    while (at_ < text_.size() && whitespace_bytes[static_cast<unsigned char>(text_[at_])]) ++at_;
  }
  Result<Token> read_string(std::size_t start);
  Result<Token> read_number(std::size_t start);
  Result<Token> read_literal(std::size_t start);
  Status read_escape(std::size_t& at);
  Status read_hex4(std::size_t at, char32_t& unit) const;

  std::string_view text_;
  NumberRange range_;
  std::size_t at_ = 0;
  std::string buffer_;  // decoded strings that hold escapes
};

}  // namespace mg::json
