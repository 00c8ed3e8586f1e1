#include "host/library/summary_reader.h"

#include <array>
#include <optional>
#include <string>

#include "host/json/reader.h"
#include "host/json/record_errors.h"

namespace mg::host {

namespace {

using json::Lexer;
using json::Token;
using json::TokenKind;
namespace message = json::message;

// The value a token starts, as far as a wrong-type error describes it (a container as an empty
// one); nothing for a token that starts no value.
std::optional<nlohmann::json> found_value(const Token& token) {
  switch (token.kind) {
    case TokenKind::null:
      return nlohmann::json(nullptr);
    case TokenKind::boolean:
      return nlohmann::json(token.boolean_value);
    case TokenKind::unsigned_integer:
      return nlohmann::json(token.unsigned_value);
    case TokenKind::signed_integer:
      return nlohmann::json(token.signed_value);
    case TokenKind::floating:
      return nlohmann::json(token.float_value);
    case TokenKind::string:
      return nlohmann::json(token.text);
    case TokenKind::begin_array:
      return nlohmann::json::array();
    case TokenKind::begin_object:
      return nlohmann::json::object();
    default:
      return std::nullopt;
  }
}

// The error for a token where a value of the expected kind had to stand.
Error unexpected_value(const Lexer& lexer, const Token& token, std::string_view expected) {
  if (token.kind == TokenKind::end) return lexer.error_at(token.offset, message::eof_value);
  const auto found = found_value(token);
  if (!found) return lexer.error_at(token.offset, message::expected_value);
  return lexer.error_at(token.offset, json::invalid_type(*found, expected));
}

// The error for a token where a separator or the end of a container had to stand.
Error unexpected_separator(const Lexer& lexer, const Token& token, std::string_view eof,
                           std::string_view expected) {
  return lexer.error_at(token.offset, token.kind == TokenKind::end ? eof : expected);
}

Result<std::string> read_text(Lexer& lexer) {
  auto token = lexer.next();
  if (!token) return std::move(token).take_error();
  if (token->kind != TokenKind::string) {
    return unexpected_value(lexer, *token, json::expecting_string);
  }
  return std::string(token->text);
}

// A value whose key selects no field: read whole (so it must be well-formed and within the
// nesting limit) and dropped.
Status skip_value(Lexer& lexer, int depth) {
  auto token = lexer.next();
  if (!token) return std::move(token).take_error();
  auto skipped = json::read_value(lexer, *token, depth);
  if (!skipped) return std::move(skipped).take_error();
  return {};
}

// The members after "{". `depth` counts the containers open inside the object.
Result<CharacterSummary> read_object_form(Lexer& lexer, int depth) {
  CharacterSummary entry;
  std::array<bool, kSummaryFields.size()> seen{};
  auto token = lexer.next();
  if (!token) return std::move(token).take_error();
  if (token->kind != TokenKind::end_object) {
    for (;;) {
      if (token->kind != TokenKind::string) {
        return unexpected_separator(lexer, *token, message::eof_object,
                                    message::key_must_be_string);
      }
      const std::size_t key_offset = token->offset;
      const auto field = summary_field_of_key(token->text);
      auto colon = lexer.next();
      if (!colon) return std::move(colon).take_error();
      if (colon->kind != TokenKind::colon) {
        return unexpected_separator(lexer, *colon, message::eof_object, message::expected_colon);
      }
      if (field) {
        const auto index = static_cast<std::size_t>(*field);
        if (seen[index])
          return lexer.error_at(key_offset, json::duplicate_field(summary_field_name(*field)));
        auto text = read_text(lexer);
        if (!text) return std::move(text).take_error();
        summary_field(entry, *field) = std::move(*text);
        seen[index] = true;
      } else if (Status skipped = skip_value(lexer, depth); !skipped) {
        return std::move(skipped).take_error();
      }

      token = lexer.next();
      if (!token) return std::move(token).take_error();
      if (token->kind == TokenKind::end_object) break;
      if (token->kind != TokenKind::comma) {
        return unexpected_separator(lexer, *token, message::eof_object,
                                    message::expected_object_separator);
      }
      token = lexer.next();
      if (!token) return std::move(token).take_error();
      if (token->kind == TokenKind::end_object) {
        return lexer.error_at(token->offset, message::trailing_comma);
      }
    }
  }
  for (SummaryField field : kSummaryFields) {
    if (!seen[static_cast<std::size_t>(field)]) {
      return lexer.error_at(token->offset, json::missing_field(summary_field_name(field)));
    }
  }
  return entry;
}

// Takes the token after an element: "]" (answers false), or "," and the token after it
// (answers true, `token` holding the next element's first token).
Result<bool> next_element(Lexer& lexer, Token& token) {
  auto separator = lexer.next();
  if (!separator) return std::move(separator).take_error();
  if (separator->kind == TokenKind::end_array) {
    token = *separator;
    return false;
  }
  if (separator->kind != TokenKind::comma) {
    return unexpected_separator(lexer, *separator, message::eof_list,
                                message::expected_list_separator);
  }
  auto after = lexer.next();
  if (!after) return std::move(after).take_error();
  if (after->kind == TokenKind::end_array) {
    return lexer.error_at(after->offset, message::trailing_comma);
  }
  token = *after;
  return true;
}

// The six texts after "[".
Result<CharacterSummary> read_array_form(Lexer& lexer) {
  CharacterSummary entry;
  auto first = lexer.next();
  if (!first) return std::move(first).take_error();
  Token token = *first;
  for (std::size_t i = 0; i < kSummaryFields.size(); ++i) {
    if (i > 0) {
      auto more = next_element(lexer, token);
      if (!more) return std::move(more).take_error();
      if (!*more) {
        return lexer.error_at(token.offset, json::invalid_length(i, kSummaryArrayExpectation));
      }
    } else if (token.kind == TokenKind::end_array) {
      return lexer.error_at(token.offset, json::invalid_length(0, kSummaryArrayExpectation));
    }
    if (token.kind != TokenKind::string) {
      return unexpected_value(lexer, token, json::expecting_string);
    }
    summary_field(entry, kSummaryFields[i]) = std::string(token.text);
  }
  auto more = next_element(lexer, token);
  if (!more) return std::move(more).take_error();
  if (*more) return lexer.error_at(token.offset, message::trailing_characters);
  return entry;
}

}  // namespace

Result<CharacterSummary> read_summary(Lexer& lexer, const Token& first, int depth) {
  if (first.kind == TokenKind::begin_object) return read_object_form(lexer, depth + 1);
  if (first.kind == TokenKind::begin_array) return read_array_form(lexer);
  return unexpected_value(lexer, first, kSummaryExpectation);
}

Result<LibraryList> read_summary_list(std::string_view text) {
  Lexer lexer(text);
  auto first = lexer.next();
  if (!first) return std::move(first).take_error();
  if (first->kind != TokenKind::begin_array) {
    return unexpected_value(lexer, *first, json::expecting_array);
  }

  // Sized up front from the text: an entry in object form takes more than 64 bytes (its six keys
  // alone take 60). Growing a large list step by step, each step in fresh memory, costs several
  // times the reading itself.
  constexpr std::size_t kEntryBytesAtLeast = 64;
  LibraryList list;
  list.reserve(text.size() / kEntryBytesAtLeast);
  auto token = lexer.next();
  if (!token) return std::move(token).take_error();
  Token element = *token;
  bool more = element.kind != TokenKind::end_array;
  while (more) {
    auto entry = read_summary(lexer, element, 1);
    if (!entry) return std::move(entry).take_error();
    list.push_back(std::move(*entry));
    auto next = next_element(lexer, element);
    if (!next) return std::move(next).take_error();
    more = *next;
  }
  if (Status end = lexer.expect_end(); !end) return std::move(end).take_error();
  return list;
}

}  // namespace mg::host
