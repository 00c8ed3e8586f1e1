#include "src/catalogue/catalogue_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/json/lexer.h"
#include "common/json/messages.h"
#include "common/json/record_errors.h"
#include "common/json/value_reader.h"
#include "src/catalogue/record_fields.h"

namespace mg::ui {
namespace {

using json::Lexer;
using json::Token;
using json::TokenKind;
namespace message = json::message;

// Index of the field with `key`, or the field count when the record has none.
template <CatalogueRecord Record>
std::size_t field_index(std::string_view key) {
  std::size_t index = 0;
  std::size_t found = field_count<Record>;
  for_each_field<Record>([&](const auto& f) {
    if (found == field_count<Record> && f.key == key) found = index;
    ++index;
  });
  return found;
}

template <CatalogueRecord Record>
bool field_is_optional(std::size_t index) {
  bool optional = false;
  std::size_t i = 0;
  for_each_field<Record>([&](const auto& f) {
    using Member = std::remove_cvref_t<decltype(std::declval<Record&>().*(f.member))>;
    if (i++ == index) optional = IsOptional<Member>::value;
  });
  return optional;
}

template <CatalogueRecord Record>
std::string_view key_at(std::size_t index) {
  std::string_view key;
  std::size_t i = 0;
  for_each_field<Record>([&](const auto& f) {
    if (i++ == index) key = f.key;
  });
  return key;
}

template <class Int>
std::string integer_range() {
  return "an integer from " + std::to_string(std::numeric_limits<Int>::min() + 0) + " to " +
         std::to_string(std::numeric_limits<Int>::max() + 0);
}

bool starts_value(TokenKind kind) {
  switch (kind) {
    case TokenKind::begin_array:
    case TokenKind::begin_object:
    case TokenKind::string:
    case TokenKind::unsigned_integer:
    case TokenKind::signed_integer:
    case TokenKind::floating:
    case TokenKind::boolean:
    case TokenKind::null:
      return true;
    default:
      return false;
  }
}

// Each read takes the first token of its value, already taken from the lexer, and the number
// of arrays and objects open around it.
class CatalogueReader {
 public:
  // A number beyond a double's range is still a number here: a skipped key may hold one, and a
  // field that takes it refuses it with the field's own words.
  explicit CatalogueReader(std::string_view text) : lexer_(text, json::NumberRange::unbounded) {}

  template <class Record>
  Result<Record> read_file() {
    Record out;
    Result<Token> first = lexer_.next();
    if (!first) return std::move(first).take_error();
    if (Status status = read(out, *first, RecordFields<Record>::name, 0); !status) {
      return std::move(status).take_error();
    }
    if (Status end = lexer_.expect_end(); !end) return std::move(end).take_error();
    return out;
  }

 private:
  // `found` stands where the field `key` needed a value of another kind.
  Error wrong_type(const Token& found, std::string_view key, std::string_view expected) const {
    if (found.kind == TokenKind::end) return lexer_.error_at(found.offset, message::eof_value);
    if (!starts_value(found.kind)) return lexer_.error_at(found.offset, message::expected_value);
    return about_key(found, key, json::invalid_type(json::describe_token(lexer_, found), expected));
  }

  // `found` is of the kind the field `key` takes, but out of its range.
  Error wrong_value(const Token& found, std::string_view key, std::string_view expected) const {
    return about_key(found, key,
                     json::invalid_value(json::describe_token(lexer_, found), expected));
  }

  Error about_key(const Token& found, std::string_view key, const std::string& what) const {
    std::string text = "`";
    text.append(key).append("`: ").append(what);
    return lexer_.error_at(found.offset, text);
  }

  Status enter(const Token& open, int depth) const {
    if (depth >= json::max_depth) return lexer_.error_at(open.offset, message::too_deep);
    return {};
  }

  Status read(std::string& out, const Token& token, std::string_view key, int) {
    if (token.kind != TokenKind::string) return wrong_type(token, key, json::expecting_string);
    out.clear();
    out.append(token.text);
    return {};
  }

  Status read(bool& out, const Token& token, std::string_view key, int) {
    if (token.kind != TokenKind::boolean) return wrong_type(token, key, "true or false");
    out = token.boolean_value;
    return {};
  }

  Status read(std::uint8_t& out, const Token& token, std::string_view key, int) {
    return read_integer(out, token, key);
  }
  Status read(std::int32_t& out, const Token& token, std::string_view key, int) {
    return read_integer(out, token, key);
  }

  // Only an integer literal: a fraction or an exponent is no integer even when its value is
  // whole.
  template <class Int>
  Status read_integer(Int& out, const Token& token, std::string_view key) {
    switch (token.kind) {
      case TokenKind::unsigned_integer:
        if (token.unsigned_value <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
          out = static_cast<Int>(token.unsigned_value);
          return {};
        }
        break;
      case TokenKind::signed_integer:
        if (token.signed_value >= std::numeric_limits<Int>::min()) {
          out = static_cast<Int>(token.signed_value);
          return {};
        }
        break;
      case TokenKind::floating:
        if (!json::written_as_integer(token)) return wrong_type(token, key, integer_range<Int>());
        break;
      default:
        return wrong_type(token, key, integer_range<Int>());
    }
    return wrong_value(token, key, integer_range<Int>());
  }

  // Any number, rounded once from its decimal text to single precision (the literal is plain
  // JSON, so the C library's reading of it is exact and this program never changes the locale).
  Status read(std::optional<float>& out, const Token& token, std::string_view key, int) {
    switch (token.kind) {
      case TokenKind::null:
        out.reset();
        return {};
      case TokenKind::unsigned_integer:
      case TokenKind::signed_integer:
      case TokenKind::floating: {
        const float value = std::strtof(std::string(token.text).c_str(), nullptr);
        if (!std::isfinite(value)) {
          return wrong_value(token, key, "a number within single precision");
        }
        out = value;
        return {};
      }
      default:
        return wrong_type(token, key, "a number or null");
    }
  }

  template <class T>
  Status read(std::vector<T>& out, const Token& token, std::string_view key, int depth) {
    if (token.kind != TokenKind::begin_array) return wrong_type(token, key, json::expecting_array);
    if (Status status = enter(token, depth); !status) return status;
    out.clear();
    for (bool first = true;; first = false) {
      Result<Token> element = json::next_element(lexer_, json::list_frame, first);
      if (!element) return std::move(element).take_error();
      if (element->kind == TokenKind::end_array) return {};
      if (Status status = read(out.emplace_back(), *element, key, depth + 1); !status) {
        return status;
      }
    }
  }

  // Steps to the next member of an open object: its key into `key_` (and where it stands) and
  // the first token of its value, or the closing token when the object closes here.
  Result<Token> next_member(bool first, std::size_t& key_offset) {
    Result<Token> token = json::next_element(lexer_, json::object_frame, first);
    if (!token || token->kind == TokenKind::end_object) return token;
    if (token->kind == TokenKind::end) return lexer_.error_at(token->offset, message::eof_object);
    if (token->kind != TokenKind::string) {
      return lexer_.error_at(token->offset, message::key_must_be_string);
    }
    key_offset = token->offset;
    key_.clear();
    key_.append(token->text);
    if (Status colon = json::take_colon(lexer_); !colon) return std::move(colon).take_error();
    Result<Token> value = lexer_.next();
    // A closing brace cannot stand for the value, or it would read as the object's end.
    if (value && value->kind == TokenKind::end_object) {
      return lexer_.error_at(value->offset, message::expected_value);
    }
    return value;
  }

  // A keyed table: a later member with the same key replaces the earlier one.
  template <class T>
  Status read(std::map<std::string, T>& out, const Token& token, std::string_view key,
              int depth) {
    if (token.kind != TokenKind::begin_object) return wrong_type(token, key, "an object");
    if (Status status = enter(token, depth); !status) return status;
    out.clear();
    for (bool first = true;; first = false) {
      std::size_t key_offset = 0;
      Result<Token> member = next_member(first, key_offset);
      if (!member) return std::move(member).take_error();
      if (member->kind == TokenKind::end_object) return {};
      std::string name = key_;
      T value;
      if (Status status = read(value, *member, name, depth + 1); !status) return status;
      out.insert_or_assign(std::move(name), std::move(value));
    }
  }

  template <CatalogueRecord Record>
  Status read(Record& out, const Token& token, std::string_view key, int depth) {
    if (token.kind == TokenKind::begin_object) return read_object(out, token, depth);
    if (token.kind == TokenKind::begin_array) return read_positional(out, token, depth);
    return wrong_type(token, key,
                      std::string(RecordFields<Record>::name) + " as an object or an array");
  }

  template <CatalogueRecord Record>
  Status read_field(Record& out, std::size_t index, const Token& token, int depth) {
    Status status;
    std::size_t i = 0;
    for_each_field<Record>([&](const auto& f) {
      if (i++ == index) status = read(out.*(f.member), token, f.key, depth);
    });
    return status;
  }

  template <CatalogueRecord Record>
  Status read_object(Record& out, const Token& open, int depth) {
    static_assert(field_count<Record> <= 32, "seen fields are tracked in one 32-bit mask");
    if (Status status = enter(open, depth); !status) return status;
    std::uint32_t seen = 0;
    std::vector<std::string> unknown_keys;
    for (bool first = true;; first = false) {
      std::size_t key_offset = 0;
      Result<Token> member = next_member(first, key_offset);
      if (!member) return std::move(member).take_error();
      if (member->kind == TokenKind::end_object) break;
      const std::size_t index = field_index<Record>(key_);
      if (index < field_count<Record>) {
        if (seen & (1u << index)) return lexer_.error_at(key_offset, json::duplicate_field(key_));
        seen |= 1u << index;
        if (Status status = read_field(out, index, *member, depth + 1); !status) return status;
      } else {
        for (const std::string& earlier : unknown_keys) {
          if (earlier == key_) return lexer_.error_at(key_offset, json::duplicate_field(key_));
        }
        unknown_keys.push_back(key_);
        // Read whole, so a skipped value keeps the grammar and the nesting limit too.
        Result<nlohmann::json> skipped = json::read_value(lexer_, *member, depth + 1);
        if (!skipped) return std::move(skipped).take_error();
      }
    }
    const std::size_t close_offset = lexer_.offset() - 1;
    for (std::size_t index = 0; index < field_count<Record>; ++index) {
      if (!(seen & (1u << index)) && !field_is_optional<Record>(index)) {
        return lexer_.error_at(close_offset, json::missing_field(key_at<Record>(index)));
      }
    }
    return {};
  }

  // The field values in field order, exactly as many as the record has fields.
  template <CatalogueRecord Record>
  Status read_positional(Record& out, const Token& open, int depth) {
    if (Status status = enter(open, depth); !status) return status;
    const auto wrong_length = [&](const Token& at, std::size_t count) {
      return lexer_.error_at(
          at.offset, json::invalid_length(count, std::string(RecordFields<Record>::name) +
                                                     " as an array of " +
                                                     std::to_string(field_count<Record>) +
                                                     " fields"));
    };
    for (std::size_t index = 0; index < field_count<Record>; ++index) {
      Result<Token> element = json::next_element(lexer_, json::list_frame, index == 0);
      if (!element) return std::move(element).take_error();
      if (element->kind == TokenKind::end_array) return wrong_length(*element, index);
      if (Status status = read_field(out, index, *element, depth + 1); !status) return status;
    }
    // Elements past the last field are read whole, to be counted.
    std::optional<Token> first_extra;
    std::size_t count = field_count<Record>;
    for (;; ++count) {
      Result<Token> element = json::next_element(lexer_, json::list_frame, count == 0);
      if (!element) return std::move(element).take_error();
      if (element->kind == TokenKind::end_array) break;
      if (!first_extra) first_extra = *element;
      Result<nlohmann::json> skipped = json::read_value(lexer_, *element, depth + 1);
      if (!skipped) return std::move(skipped).take_error();
    }
    if (first_extra) return wrong_length(*first_extra, count);
    return {};
  }

  Lexer lexer_;
  std::string key_;  // the key being matched; reused to spare an allocation per member
};

}  // namespace

template <class Record>
Result<Record> read_catalogue(std::string_view text) {
  return CatalogueReader(text).read_file<Record>();
}

template Result<PriorityTableData> read_catalogue(std::string_view);
template Result<MetatypeListData> read_catalogue(std::string_view);
template Result<SkillListData> read_catalogue(std::string_view);
template Result<QualityListData> read_catalogue(std::string_view);
template Result<GearListData> read_catalogue(std::string_view);

}  // namespace mg::ui
