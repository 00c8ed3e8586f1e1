/*
 * Builds the wording of read faults: fixed phrasings for a wrong type, value or length and for
 * duplicate or missing fields, plus a description of the value that was found. A number is shown
 * as the text wrote it. A string is first shortened and mended by `echoed`, then quoted and
 * escaped by `append_string`.
 */
#include "common/json/record_errors.h"

#include "common/json/utf8.h"

namespace mg::json {

std::string invalid_type(std::string_view found, std::string_view expected) {
  return "invalid type: " + std::string(found) + ", expected " + std::string(expected);
}

std::string invalid_value(std::string_view found, std::string_view expected) {
  return "invalid value: " + std::string(found) + ", expected " + std::string(expected);
}

std::string invalid_length(std::size_t count, std::string_view expected) {
  return "invalid length " + std::to_string(count) + ", expected " + std::string(expected);
}

std::string duplicate_field(std::string_view field) {
  return "duplicate field `" + std::string(field) + "`";
}

std::string missing_field(std::string_view field) {
  return "missing field `" + std::string(field) + "`";
}

std::string echoed(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  // The loop counts characters, not bytes. Each call moves `at` past one sequence, so a
  // 150-character text stops after 100.
  for (std::size_t characters = 0; at < text.size() && characters < echo_limit; ++characters) {
    at += append_mended_sequence(out, text, at);
  }
  // The ellipsis is added only when bytes remain, so a text of exactly 100 characters gets none.
  if (at < text.size()) out.append("\u2026");
  return out;
}

std::string describe_found(FoundKind kind, std::string_view text, bool boolean) {
  switch (kind) {
    case FoundKind::boolean:
      return boolean ? "boolean `true`" : "boolean `false`";
    case FoundKind::integer:
      return "integer `" + std::string(text) + "`";
    case FoundKind::floating:
      return "floating point `" + std::string(text) + "`";
    case FoundKind::string: {
      std::string out = "string ";
      // The text is cut before quoting, so the limit counts the raw characters, not the escapes
      // added.
      append_string(out, echoed(text));
      return out;
    }
    case FoundKind::array:
      return "array";
    case FoundKind::object:
      return "object";
    case FoundKind::null:
      break;
  }
  // Null falls through to here, as does any value outside the enumeration.
  return "null";
}

std::string describe_token(const Lexer& lexer, const Token& token) {
  // The slice runs from the token's start to where the lexer now stands, so "1e2" is shown as
  // written rather than as 100.
  const std::string_view written = lexer.text().substr(token.offset, lexer.offset() - token.offset);
  switch (token.kind) {
    case TokenKind::boolean:
      return describe_found(FoundKind::boolean, {}, token.boolean_value);
    case TokenKind::unsigned_integer:
    case TokenKind::signed_integer:
    case TokenKind::floating:
      return describe_found(written_as_integer(token) ? FoundKind::integer : FoundKind::floating,
                            written);
    case TokenKind::string:
      return describe_found(FoundKind::string, token.text);
    case TokenKind::begin_array:
      return describe_found(FoundKind::array, {});
    case TokenKind::begin_object:
      return describe_found(FoundKind::object, {});
    default:
      return describe_found(FoundKind::null, {});
  }
}

}  // namespace mg::json
