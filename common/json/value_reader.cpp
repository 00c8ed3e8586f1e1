/*
 * Reads JSON into a nlohmann::json value by recursive descent. read takes the first token, and
 * read_value dispatches on its kind. read_array and read_object loop through next_element, which
 * enforces commas and the closing token, and call read_value one level deeper for each element.
 * Each fault comes back as an Error built at the offset of the offending token.
 */
#include "common/json/value_reader.h"

#include <string>
#include <utility>

#include "common/json/messages.h"

namespace mg::json {
namespace {

using nlohmann::json;

Result<json> read_array(Lexer& lexer, int depth) {
  json array = json::array();
  auto& elements = array.get_ref<json::array_t&>();
  for (bool first = true;; first = false) {
    // Any comma is already consumed here. An `end` token after a comma reaches read_value, which
    // reports it as eof_value.
    MG_TRY_ASSIGN(next, next_element(lexer, list_frame, first));
    if (next->kind == TokenKind::end_array) return array;
    Result<json> element = read_value(lexer, *next, depth + 1);
    if (!element) return element;
    elements.push_back(std::move(*element));
  }
}

Result<json> read_object(Lexer& lexer, int depth) {
  json object = json::object();
  auto& members = object.get_ref<json::object_t&>();
  for (bool first = true;; first = false) {
    MG_TRY_ASSIGN(next, next_element(lexer, object_frame, first));
    if (next->kind == TokenKind::end_object) return object;
    const Token& key_token = *next;
    // next_element returns an `end` token that follows a comma unchanged, so the object reports it
    // here as text ending inside the object.
    if (key_token.kind == TokenKind::end) {
      return lexer.error_at(key_token.offset, message::eof_object);
    }
    if (key_token.kind != TokenKind::string) {
      return lexer.error_at(key_token.offset, message::key_must_be_string);
    }
    std::string key(key_token.text);
    MG_TRY(take_colon(lexer));
    MG_TRY_ASSIGN(token, lexer.next());
    Result<json> value = read_value(lexer, *token, depth + 1);
    if (!value) return value;
    // insert_or_assign keeps the last value of a repeated key: {"a":1,"a":2} reads as {"a":2}.
    members.insert_or_assign(std::move(key), std::move(*value));
  }
}

}  // namespace

Status take_colon(Lexer& lexer) {
  if (lexer.take(':')) return {};
  // The token after a missing colon is read only to tell an ended text from a wrong token.
  MG_TRY_ASSIGN(token, lexer.next());
  if (token->kind == TokenKind::end) return lexer.error_at(token->offset, message::eof_object);
  return lexer.error_at(token->offset, message::expected_colon);
}

Result<Token> next_element(Lexer& lexer, const ContainerFrame& frame, bool first) {
  if (!first && lexer.take(',')) {
    Result<Token> token = lexer.next();
    // A closing token right after a comma is refused, so [1,] fails here. A lexer error comes back
    // unchanged.
    if (token && token->kind == frame.close) {
      return lexer.error_at(token->offset, message::trailing_comma);
    }
    return token;
  }
  Result<Token> token = lexer.next();
  if (!token || token->kind == frame.close) return token;
  if (token->kind == TokenKind::end) return lexer.error_at(token->offset, frame.eof);
  // Only the first element may start without a comma, so [1 2] fails with the frame's expected
  // message.
  if (!first) return lexer.error_at(token->offset, frame.expected);
  return token;
}

Result<json> read_value(Lexer& lexer, const Token& first, int depth) {
  switch (first.kind) {
    case TokenKind::null:
      return json(nullptr);
    case TokenKind::boolean:
      return json(first.boolean_value);
    case TokenKind::unsigned_integer:
      return json(first.unsigned_value);
    case TokenKind::signed_integer:
      return json(first.signed_value);
    case TokenKind::floating:
      return json(first.float_value);
    case TokenKind::string:
      return json(std::string(first.text));
    case TokenKind::begin_array:
    case TokenKind::begin_object:
      // The limit is checked before the container opens. Starting from depth 0, a container met at
      // depth max_depth is refused, so at most max_depth levels nest.
      if (depth >= max_depth) return lexer.error_at(first.offset, message::too_deep);
      return first.kind == TokenKind::begin_array ? read_array(lexer, depth)
                                                  : read_object(lexer, depth);
    case TokenKind::end:
      return lexer.error_at(first.offset, message::eof_value);
    default:
      return lexer.error_at(first.offset, message::expected_value);
  }
}

Result<json> read(std::string_view text) {
  Lexer lexer(text);
  MG_TRY_ASSIGN(first, lexer.next());
  Result<json> value = read_value(lexer, *first, 0);
  if (!value) return value;
  // Only whitespace may follow the value; any trailing text fails the whole read.
  MG_TRY(lexer.expect_end());
  return value;
}

}  // namespace mg::json
