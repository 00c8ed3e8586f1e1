/*
 * Implements JsonTextReader, a cursor over a borrowed string view that moves pos_ forward token by
 * token. peek skips white space and nearly every read starts from it; scan_number checks a number
 * in place and consume_number then moves past it. Strings decode escapes, surrogate pairs
 * included, into UTF-8 and reject raw control bytes and malformed UTF-8. skip_value passes over
 * unwanted values under the same grammar and depth limit, and errors turn a byte offset into a
 * line and column by rescanning the text from its start.
 */
#include "src/data/types/json_text_reader.h"

#include <string>

namespace mg::ui {
namespace {

// Only the four white-space characters JSON allows; a form feed, for one, is not skipped.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// A string byte that stands for itself: printable ASCII other than the quote and the backslash.
bool is_plain_ascii(char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

// Length of the well-formed UTF-8 sequence at the start of `rest` (never 0 for plain ASCII), or
// 0 when it is malformed, overlong, a surrogate or beyond U+10FFFF.
std::size_t utf8_sequence_length(std::string_view rest) {
  // Bytes are read as unsigned so the comparisons against 0x80 and above hold where char is
  // signed.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t low = 0;
  std::uint32_t code = 0;
  // 0xC0 and 0xC1 can only start overlong forms and 0xF5 upward only values past U+10FFFF, so they
  // are rejected at once. Worked: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, at least 0x80, so length 2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, low = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, low = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, low = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed.
  if (rest.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80 decodes to 0xD800, a
  // surrogate.
  if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Encodes one code point; read_escape passes only values up to 0x10FFFF that are not lone
// surrogates. Worked: 0xE9 becomes C3 A9.
void append_utf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

// Moves pos_ past white space, so offset() right after a peek is the start of the next token.
char JsonTextReader::peek() {
  while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
  return pos_ < text_.size() ? text_[pos_] : '\0';
}

bool JsonTextReader::at_end() {
  peek();
  return pos_ == text_.size();
}

Status JsonTextReader::expect(char c) {
  if (consume(c)) return {};
  // A missing character at the end of the text gets its own message.
  if (at_end()) return error(std::string("unexpected end of input, expected `") + c + "`");
  return error(std::string("expected `") + c + "`, found " + describe_next());
}

bool JsonTextReader::consume(char c) {
  if (at_end() || text_[pos_] != c) return false;
  ++pos_;
  return true;
}

Status JsonTextReader::read_literal(std::string_view word) {
  // substr stops at the end of the text, so a cut-off word simply fails to match.
  if (text_.substr(pos_, word.size()) != word) return error("invalid literal");
  pos_ += word.size();
  return {};
}

Status JsonTextReader::read_bool(bool& out) {
  const char c = peek();
  // Only the first letter decides which word is required; any letter but t demands false.
  out = c == 't';
  return read_literal(out ? "true" : "false");
}

Status JsonTextReader::read_null() {
  peek();
  return read_literal("null");
}

Status JsonTextReader::read_string(std::string& out) {
  out.clear();
  if (peek() != '"') return error("expected a string, found " + describe_next());
  ++pos_;
  while (true) {
    if (pos_ == text_.size()) return error("unexpected end of input inside a string");
    const char c = text_[pos_];
    // Plain ASCII runs are copied in one go.
    std::size_t run = pos_;
    while (run < text_.size() && is_plain_ascii(text_[run])) ++run;
    if (run > pos_) {
      out.append(text_.substr(pos_, run - pos_));
      pos_ = run;
      continue;
    }
    // Reached only when no plain run was copied, so c is still the byte at pos_.
    if (c == '"') {
      ++pos_;
      return {};
    }
    if (c == '\\') {
      if (Status status = read_escape(out); !status) return status;
      continue;
    }
    // JSON requires bytes below 0x20 to be escaped.
    if (static_cast<unsigned char>(c) < 0x20) return error("control character inside a string");
    const std::size_t length = utf8_sequence_length(text_.substr(pos_));
    if (length == 0) return error("invalid UTF-8 inside a string");
    out.append(text_.substr(pos_, length));
    pos_ += length;
  }
}

Status JsonTextReader::read_escape(std::string& out) {
  // start stays at the backslash so escape errors point at it.
  const std::size_t start = pos_;
  ++pos_;  // the backslash
  if (pos_ == text_.size()) return error("unexpected end of input inside a string");
  const char c = text_[pos_++];
  switch (c) {
    case '"':
      out += '"';
      return {};
    case '\\':
      out += '\\';
      return {};
    case '/':
      out += '/';
      return {};
    case 'b':
      out += '\b';
      return {};
    case 'f':
      out += '\f';
      return {};
    case 'n':
      out += '\n';
      return {};
    case 'r':
      out += '\r';
      return {};
    case 't':
      out += '\t';
      return {};
    case 'u':
      break;
    default:
      return error_at(start, "invalid escape");
  }
  Result<std::uint32_t> code = read_hex4();
  if (!code) return std::move(code).take_error();
  std::uint32_t value = *code;
  // A low surrogate without a preceding high one cannot form a character.
  if (value >= 0xDC00 && value <= 0xDFFF) return error_at(start, "lone surrogate in escape");
  if (value >= 0xD800 && value <= 0xDBFF) {
    // A high surrogate must be followed by an escaped low one.
    if (text_.substr(pos_, 2) != "\\u") return error_at(start, "lone surrogate in escape");
    pos_ += 2;
    Result<std::uint32_t> low = read_hex4();
    if (!low) return std::move(low).take_error();
    if (*low < 0xDC00 || *low > 0xDFFF) return error_at(start, "lone surrogate in escape");
    value = 0x10000 + ((value - 0xD800) << 10) + (*low - 0xDC00);
  }
  append_utf8(out, value);
  return {};
}

Result<std::uint32_t> JsonTextReader::read_hex4() {
  std::uint32_t value = 0;
  // pos_ moves with each digit, so on success it ends just past the four digits.
  for (int i = 0; i < 4; ++i, ++pos_) {
    if (pos_ == text_.size()) return error("unexpected end of input inside a string");
    const char c = text_[pos_];
    std::uint32_t digit = 0;
    if (is_digit(c)) {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return error("invalid hexadecimal digit in escape");
    }
    value = value * 16 + digit;
  }
  return value;
}

Result<JsonTextReader::NumberLiteral> JsonTextReader::scan_number() {
  peek();
  std::size_t end = pos_;
  const auto digits = [&] {
    const std::size_t from = end;
    while (end < text_.size() && is_digit(text_[end])) ++end;
    return end - from;
  };
  // A leading minus is allowed, a plus is not.
  if (end < text_.size() && text_[end] == '-') ++end;
  const std::size_t int_start = end;
  const std::size_t int_digits = digits();
  if (int_digits == 0) return error("invalid number");
  // 0 and -0 pass, but 01 is rejected.
  if (int_digits > 1 && text_[int_start] == '0') return error("invalid number: leading zero");
  bool integral = true;
  if (end < text_.size() && text_[end] == '.') {
    ++end;
    integral = false;
    // A point needs at least one digit after it, so 1. is invalid.
    if (digits() == 0) return error("invalid number");
  }
  if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
    ++end;
    integral = false;
    if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
    if (digits() == 0) return error("invalid number");
  }
  // pos_ is left where peek put it, and the literal is a view into the text. Worked: 12.5e3 yields
  // that text with integral false.
  return NumberLiteral{text_.substr(pos_, end - pos_), integral};
}

Status JsonTextReader::enter() {
  // depth_ is raised even when the limit is passed; the error stops reading, so no leave follows.
  if (++depth_ > kMaxDepth) return error("nesting too deep");
  return {};
}

Status JsonTextReader::skip_value() {
  switch (peek()) {
    case '{':
      return skip_container('}');
    case '[':
      return skip_container(']');
    case '"': {
      std::string ignored;
      return read_string(ignored);
    }
    case 't':
      return read_literal("true");
    case 'f':
      return read_literal("false");
    case 'n':
      return read_literal("null");
    default: {
      // Anything that is not a valid number here, a stray letter included, becomes "expected a
      // value".
      Result<NumberLiteral> number = scan_number();
      if (!number) return error("expected a value, found " + describe_next());
      consume_number(*number);
      return {};
    }
  }
}

// Skips an object (keys are strings followed by `:`) or an array, commas between members.
Status JsonTextReader::skip_container(char close) {
  if (Status status = enter(); !status) return status;
  // Steps over the opening bracket or brace that skip_value already saw through peek.
  ++pos_;
  if (!consume(close)) {
    do {
      if (close == '}') {
        std::string key;
        if (Status status = read_string(key); !status) return status;
        if (Status status = expect(':'); !status) return status;
      }
      if (Status status = skip_value(); !status) return status;
    } while (consume(','));
    if (Status status = expect(close); !status) return status;
  }
  leave();
  return {};
}

std::string JsonTextReader::describe_next() {
  const char c = peek();
  // Checks the position, so a NUL byte in the text is not described as the end.
  if (pos_ == text_.size()) return "end of input";
  switch (c) {
    case '{':
      return "an object";
    case '[':
      return "an array";
    case '"':
      return "a string";
    case 't':
    case 'f':
      return "a boolean";
    case 'n':
      return "null";
    default:
      break;
  }
  if (c == '-' || is_digit(c)) {
    if (Result<NumberLiteral> number = scan_number()) {
      // Long literals are cut to their first 32 characters followed by an ellipsis.
      constexpr std::size_t kShown = 32;
      const std::string_view text = number->text;
      return "the number " + (text.size() <= kShown ? std::string(text)
                                                    : std::string(text.substr(0, kShown)) + "...");
    }
    return "an invalid number";
  }
  // Printable ASCII other than the space is quoted; other bytes are shown by decimal value, so
  // 0x01 reads "byte 1".
  if (static_cast<unsigned char>(c) >= 0x21 && static_cast<unsigned char>(c) < 0x7F) {
    return std::string("`") + c + "`";
  }
  return "byte " + std::to_string(static_cast<unsigned char>(c));
}

Error JsonTextReader::error_at(std::size_t offset, std::string_view message) const {
  std::size_t line = 1;
  std::size_t column = 1;
  // Rescans from the start of the text, so each error costs time in proportion to its offset.
  for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text_[i]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {  // count characters, not UTF-8 continuation bytes
      ++column;
    }
  }
  return Error{std::string(message) + " at line " + std::to_string(line) + " column " +
               std::to_string(column)};
}

}  // namespace mg::ui
