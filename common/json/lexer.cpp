/*
 * Turns JSON text into tokens, one per call of `next`, which skips whitespace and branches on the
 * first byte: punctuation is taken in place, while strings, numbers and literals go to their own
 * readers, which move `at_` past the token only when it is well formed. A string without escapes
 * is a view straight into the text; once an escape appears, the decoded string is built in
 * `buffer_`, which is shared by every call. A number without fraction or exponent that fits 64
 * bits becomes an integer token, and any other becomes a double through `read_double`. Every fault
 * goes through `error_at`, which turns a byte offset into a line and a column.
 */
#include "common/json/lexer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "common/json/messages.h"
#include "common/json/utf8.h"

namespace mg::json {
namespace {

// Bytes that stand for themselves inside a string: printable ASCII but the quotation mark and
// the backslash.
constexpr std::array<bool, 256> plain_string_bytes = [] {
  // Bytes below 0x20 and from 0x80 up stay false, so the scan stops there for the
  // control-character check or the UTF-8 check.
  std::array<bool, 256> table{};
  for (int byte = 0x20; byte < 0x80; ++byte) table[byte] = byte != '"' && byte != '\\';
  return table;
}();

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for any other byte so that `read_hex4` can report the byte that is not a hex digit.
int hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

#if defined(__cpp_lib_to_chars)
// For a well-formed number that does not fit a double: true when its magnitude is below one
// (it rounds to zero), false when it is too large.
bool magnitude_below_one(std::string_view number) {
  // For example, "0.000123e-400" has order -4 and exponent -400, and -404 < 0 gives true, while
  // "1e400" gives 0 + 400 and false. The text must be well formed, so `integer_start` indexes a
  // digit.
  std::size_t at = number.front() == '-' ? 1 : 0;
  const std::size_t integer_start = at;
  while (at < number.size() && is_digit(number[at])) ++at;
  const std::size_t integer_digits = at - integer_start;
  std::int64_t order = 0;  // decimal exponent of the first non-zero digit, before the exponent
  // The lexer refuses leading zeros, so a first digit of '0' means that the integer part is
  // exactly "0".
  if (number[integer_start] != '0') {
    order = static_cast<std::int64_t>(integer_digits) - 1;
  } else if (at < number.size() && number[at] == '.') {
    std::size_t zeros = 0;
    while (at + 1 + zeros < number.size() && number[at + 1 + zeros] == '0') ++zeros;
    // With `zeros` zeros after the point, the first non-zero digit stands at 10^-(zeros+1), for
    // example -4 for "0.000123".
    order = -static_cast<std::int64_t>(zeros) - 1;
  }
  const std::size_t e = number.find_first_of("eE");
  std::int64_t exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t digit = e + 1;
    const bool negative = number[digit] == '-';
    if (number[digit] == '-' || number[digit] == '+') ++digit;
    // Stops the accumulation once it passes the cap, so a very long exponent cannot overflow the
    // 64-bit sum.
    constexpr std::int64_t cap = 1'000'000'000'000;  // far beyond any double's range
    for (; digit < number.size() && exponent < cap; ++digit) {
      exponent = exponent * 10 + (number[digit] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return order + exponent < 0;
}
#endif

// The nearest double to a well-formed number; false when it is too large for one.
bool read_double(std::string_view number, double& out) {
#if defined(__cpp_lib_to_chars)
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), out);
  // The text is well formed, so the only failure left is a value out of range.
  if (error != std::errc::result_out_of_range) return true;
  if (!magnitude_below_one(number)) return false;
  // Keeps the sign, so "-1e-999" reads as -0.0.
  out = number.front() == '-' ? -0.0 : 0.0;  // the nearest double to a tiny number
  return true;
#elif defined(__EMSCRIPTEN__)
  // This standard library (the WebAssembly one) reads no double with from_chars; strtod rounds
  // as exactly, and the page never changes the C locale.
  out = std::strtod(std::string(number).c_str(), nullptr);
  // strtod gives an infinity when the value overflows, so a result that is not finite means the
  // number is too large.
  return std::isfinite(out);
#else
#error "the host reads numbers with from_chars: strtod follows the locale GTK sets"
#endif
}

}  // namespace

Result<Token> Lexer::next() {
  skip_whitespace();
  Token token;
  token.offset = at_;
  // At the end of the text the token keeps the kind `end`, and its offset is the length of the
  // text.
  if (at_ == text_.size()) return token;
  switch (text_[at_]) {
    case '[':
      token.kind = TokenKind::begin_array;
      break;
    case ']':
      token.kind = TokenKind::end_array;
      break;
    case '{':
      token.kind = TokenKind::begin_object;
      break;
    case '}':
      token.kind = TokenKind::end_object;
      break;
    case ':':
      token.kind = TokenKind::colon;
      break;
    case ',':
      token.kind = TokenKind::comma;
      break;
    case '"':
      return read_string(at_);
    case 't':
    case 'f':
    case 'n':
      return read_literal(at_);
    default:
      if (text_[at_] == '-' || is_digit(text_[at_])) return read_number(at_);
      token.kind = TokenKind::invalid;
      return token;  // not consumed: the reader reports what it expected here
  }
  // Each token in the switch above is a single byte.
  ++at_;
  return token;
}

Status Lexer::expect_end() {
  skip_whitespace();
  if (at_ != text_.size()) return error_at(at_, message::trailing_characters);
  return {};
}

Error Lexer::error_at(std::size_t offset, std::string_view description) const {
  // For example, with the text "ab\ncé" and an offset at the first byte of "é", the line is 2,
  // `line_start` is 3 and `last` is 5, so the column is 2.
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t at = 0; at < offset; ++at) {
    if (text_[at] == '\n') {
      ++line;
      line_start = at + 1;
    }
  }
  const std::size_t last = offset < text_.size() ? offset + 1 : text_.size();
  std::size_t column = 0;
  for (std::size_t at = line_start; at < last; ++at) {
    if ((static_cast<unsigned char>(text_[at]) & 0xC0) != 0x80) ++column;  // not a continuation
  }
  std::string message(description);
  message += " at line " + std::to_string(line) + " column " + std::to_string(column);
  return Error{std::move(message)};
}

Result<Token> Lexer::read_string(std::size_t start) {
  std::size_t at = start + 1;
  // Bytes from `run_start` up to `at` have not been copied into `buffer_` yet, and they are copied
  // only once an escape makes decoding necessary.
  std::size_t run_start = at;  // first byte not yet copied into the buffer
  bool escaped = false;
  while (true) {
    while (at < text_.size() && plain_string_bytes[static_cast<unsigned char>(text_[at])]) ++at;
    if (at == text_.size()) return error_at(at, message::eof_string);
    const char c = text_[at];
    if (c == '"') break;
    if (c == '\\') {
      // The buffer is cleared only at the first escape of this string, because it still holds the
      // previous string's text.
      if (!escaped) buffer_.clear();
      escaped = true;
      buffer_.append(text_.substr(run_start, at - run_start));
      // `read_escape` appends the decoded character and moves `at` past the escape.
      MG_TRY(read_escape(at));
      run_start = at;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      return error_at(at, message::control_character);
    } else {
      // A byte from 0x80 up starts a multi-byte sequence, which is checked as a whole and stays
      // part of the plain run.
      const Utf8Step step = utf8_step(text_, at);
      if (!step.valid) return error_at(at, message::invalid_utf8);
      at += step.length;
    }
  }
  Token token;
  token.kind = TokenKind::string;
  token.offset = start;
  if (escaped) {
    buffer_.append(text_.substr(run_start, at - run_start));
    token.text = buffer_;
  } else {
    // With no escape, `run_start` is still `start + 1`, so the view covers the whole content
    // between the quotes.
    token.text = text_.substr(run_start, at - run_start);
  }
  // Moves past the closing quote.
  at_ = at + 1;
  return token;
}

Status Lexer::read_escape(std::size_t& at) {
  const std::size_t kind = at + 1;
  if (kind == text_.size()) return error_at(kind, message::eof_string);
  char decoded;
  switch (text_[kind]) {
    case '"':
      decoded = '"';
      break;
    case '\\':
      decoded = '\\';
      break;
    case '/':
      decoded = '/';
      break;
    case 'b':
      decoded = '\b';
      break;
    case 'f':
      decoded = '\f';
      break;
    case 'n':
      decoded = '\n';
      break;
    case 'r':
      decoded = '\r';
      break;
    case 't':
      decoded = '\t';
      break;
    case 'u': {
      char32_t unit;
      if (Status status = read_hex4(kind + 1, unit); !status) return status;
      at = kind + 5;
      // A trailing surrogate may not come first, and the fault points at the 'u'.
      if (unit >= 0xDC00 && unit <= 0xDFFF) return error_at(kind, message::lone_surrogate);
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        // A leading surrogate must be followed at once by the escape of a trailing one.
        char32_t low = 0;
        const bool paired = text_.substr(at, 2) == "\\u" && read_hex4(at + 2, low).ok() &&
                            low >= 0xDC00 && low <= 0xDFFF;
        if (!paired) return error_at(kind, message::lone_surrogate);
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        at += 6;
      }
      append_utf8(buffer_, unit);
      return {};
    }
    default:
      return error_at(kind, message::invalid_escape);
  }
  buffer_.push_back(decoded);
  at = kind + 1;
  return {};
}

Status Lexer::read_hex4(std::size_t at, char32_t& unit) const {
  unit = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    // Hitting the end of the text inside the four digits is reported at the end of the text.
    if (i >= text_.size()) return error_at(text_.size(), message::eof_string);
    const int value = hex_digit_value(text_[i]);
    if (value < 0) return error_at(i, message::invalid_hex_escape);
    // For example, "00e9" builds 0, 0, 0xE, then 0xE9.
    unit = unit * 16 + static_cast<char32_t>(value);
  }
  return {};
}

Result<Token> Lexer::read_number(std::size_t start) {
  std::size_t at = start;
  const auto digits = [&] {
    const std::size_t first = at;
    while (at < text_.size() && is_digit(text_[at])) ++at;
    return at > first;
  };
  const bool negative = text_[at] == '-';
  if (negative) ++at;
  // A leading zero may not be followed by another digit, and a '-' with no digit after it fails in
  // `digits`.
  if (at < text_.size() && text_[at] == '0') {
    ++at;
    if (at < text_.size() && is_digit(text_[at])) return error_at(at, message::invalid_number);
  } else if (!digits()) {
    return error_at(at, message::invalid_number);
  }
  bool integral = true;
  if (at < text_.size() && text_[at] == '.') {
    ++at;
    integral = false;
    if (!digits()) return error_at(at, message::invalid_number);
  }
  if (at < text_.size() && (text_[at] == 'e' || text_[at] == 'E')) {
    ++at;
    integral = false;
    if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) ++at;
    if (!digits()) return error_at(at, message::invalid_number);
  }
  const char* first = text_.data() + start;
  const char* last = text_.data() + at;
  at_ = at;
  Token token;
  token.offset = start;
  token.text = std::string_view(first, static_cast<std::size_t>(last - first));
  // An integer that does not fit, such as 18446744073709551616, fails `from_chars` and becomes a
  // floating token below, and "-0" reads as a signed zero.
  if (integral) {
    // Integers beyond 64 bits are kept as the nearest double, like every JSON reader does.
    if (negative) {
      if (std::from_chars(first, last, token.signed_value).ec == std::errc{}) {
        token.kind = TokenKind::signed_integer;
        return token;
      }
    } else if (std::from_chars(first, last, token.unsigned_value).ec == std::errc{}) {
      token.kind = TokenKind::unsigned_integer;
      return token;
    }
  }
  token.kind = TokenKind::floating;
  if (!read_double(token.text, token.float_value)) {
    // In the unbounded range, a number too large for a double is kept as an infinity with its
    // sign.
    if (range_ == NumberRange::finite) return error_at(start, message::number_out_of_range);
    token.float_value = negative ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
  }
  return token;
}

Result<Token> Lexer::read_literal(std::size_t start) {
  Token token;
  token.offset = start;
  std::string_view word;
  // `next` sends only 't', 'f' and 'n' here, so the default case is null.
  switch (text_[start]) {
    case 't':
      word = "true";
      token.kind = TokenKind::boolean;
      token.boolean_value = true;
      break;
    case 'f':
      word = "false";
      token.kind = TokenKind::boolean;
      break;
    default:
      word = "null";
      token.kind = TokenKind::null;
      break;
  }
  // A word cut short by the end of the text yields a shorter substring, which does not match the
  // word.
  if (text_.substr(start, word.size()) != word) return error_at(start, message::invalid_literal);
  at_ = start + word.size();
  return token;
}

}  // namespace mg::json
