#include "common/json/record_errors.h"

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

std::string describe_token(const Lexer& lexer, const Token& token) {
  const std::string_view written =
      lexer.text().substr(token.offset, lexer.offset() - token.offset);
  switch (token.kind) {
    case TokenKind::boolean:
      return token.boolean_value ? "boolean `true`" : "boolean `false`";
    case TokenKind::unsigned_integer:
    case TokenKind::signed_integer:
    case TokenKind::floating:
      return (written_as_integer(token) ? "integer `" : "floating point `") +
             std::string(written) + "`";
    case TokenKind::string:
      return "string " + std::string(written);
    case TokenKind::begin_array:
      return "array";
    case TokenKind::begin_object:
      return "object";
    default:
      return "null";
  }
}

}  // namespace mg::json
