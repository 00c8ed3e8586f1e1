#pragma once
// What the record reader (record_reader.h) reads from: JSON text through the lexer, one token at
// a time with its position, or a parsed value. Both offer the same few steps (the kind of the
// value at hand, its scalar, its elements or members, a fault there), so the reader's rules are
// written once.

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/json/lexer.h"
#include "common/json/messages.h"
#include "common/json/record_errors.h"
#include "common/json/value_reader.h"
#include "common/result.h"

namespace mg::json {

// Where the families of records differ, each as its own documents require.
struct ReadRules {
  // From text: whether a number beyond a double's range fails the text, or is still a number
  // that a field taking it refuses in its own words.
  NumberRange numbers = NumberRange::finite;
  // 5.0 and 1e2 read into an integer field as 5 and 100; otherwise only an integer literal does.
  bool whole_numbers_are_integers = false;
  // From a value: an object's members are read in the order it holds them (as text's always
  // are); otherwise its fields are looked up one by one in declared order.
  bool members_in_stored_order = true;
  // From text: a key that the record does not define may not be given twice either.
  bool unknown_keys_once = false;
};

namespace record_reading {

// A fault on its way up: each record and list it stands in puts its step in front of the path.
struct Fault {
  std::string what;  // from text, with its line and column
  std::string path;
  bool in_field = true;  // a fault of the text's grammar names no field

  void below_key(std::string_view key) {
    if (in_field) path.insert(0, std::string(key) + std::string(separator()));
  }
  void below_index(std::size_t index) {
    if (in_field) path.insert(0, "[" + std::to_string(index) + "]" + std::string(separator()));
  }
  // What stands between a step put in front and the path below it: a field's key follows a dot.
  std::string_view separator() const { return path.empty() || path.front() == '[' ? "" : "."; }
  Error error() && {
    if (path.empty()) return Error{std::move(what)};
    return Error{"`" + path + "`: " + what};
  }
};
using Outcome = std::optional<Fault>;  // empty when the value was read

inline Outcome grammar_fault(Error error) { return Fault{std::move(error.message), {}, false}; }

enum class ValueKind {
  null,
  boolean,
  unsigned_integer,
  signed_integer,  // from text always negative; from a value any integer of the signed kind
  floating,
  string,
  array,
  object,
  none,  // text: a token that starts no value, or the end of the text
};

class TextSource {
 public:
  // A value's first token, taken from the lexer, and how many arrays and objects stand around it.
  struct Node {
    Token token;
    int depth = 0;
  };
  static constexpr bool looks_up_members = false;
  static constexpr bool counts_extra_elements = false;

  TextSource(std::string_view text, const ReadRules& rules) : lexer_(text, rules.numbers) {}

  Result<Node> first() {
    MG_TRY_ASSIGN(token, lexer_.next());
    return Node{*token, 0};
  }
  Status end() { return lexer_.expect_end(); }

  static ValueKind kind(const Node& node) {
    switch (node.token.kind) {
      case TokenKind::null:
        return ValueKind::null;
      case TokenKind::boolean:
        return ValueKind::boolean;
      case TokenKind::unsigned_integer:
        return ValueKind::unsigned_integer;
      case TokenKind::signed_integer:
        return ValueKind::signed_integer;
      case TokenKind::floating:
        return ValueKind::floating;
      case TokenKind::string:
        return ValueKind::string;
      case TokenKind::begin_array:
        return ValueKind::array;
      case TokenKind::begin_object:
        return ValueKind::object;
      default:
        return ValueKind::none;
    }
  }
  static bool boolean(const Node& node) { return node.token.boolean_value; }
  static std::uint64_t unsigned_value(const Node& node) { return node.token.unsigned_value; }
  static std::int64_t signed_value(const Node& node) { return node.token.signed_value; }
  static double float_value(const Node& node) { return node.token.float_value; }
  static bool integer_literal(const Node& node) { return written_as_integer(node.token); }
  // Rounded once from the decimal text (plain JSON, so the C library reads it exactly; neither
  // program changes the locale's numbers).
  static float single_value(const Node& node) {
    return std::strtof(std::string(node.token.text).c_str(), nullptr);
  }
  static void take_text(const Node& node, std::string& out) { out.assign(node.token.text); }
  static std::string_view text(const Node& node) { return node.token.text; }
  // Lists read from text grow as they go.
  template <class T>
  static void reserve(std::vector<T>&, const Node&) {}

  std::string describe(const Node& node) const { return describe_token(lexer_, node.token); }

  Outcome not_a_value(const Node& node) const {
    if (node.token.kind == TokenKind::end) return grammar(node.token.offset, message::eof_value);
    if (kind(node) == ValueKind::none) return grammar(node.token.offset, message::expected_value);
    return std::nullopt;
  }
  Fault fault_at(const Node& node, const std::string& what) const {
    return fault_at_offset(node.token.offset, what);
  }
  Fault fault_at_offset(std::size_t offset, const std::string& what) const {
    return Fault{lexer_.error_at(offset, what).message, {}, true};
  }

  // Calls `each(index, element)` for every element of the array `open` starts, then
  // `at_end(count, close)` with the closing bracket.
  template <class Each, class AtEnd>
  Outcome elements(const Node& open, Each&& each, AtEnd&& at_end) {
    if (open.depth >= max_depth) return grammar(open.token.offset, message::too_deep);
    for (std::size_t index = 0;; ++index) {
      Result<Token> token = next_element(lexer_, list_frame, index == 0);
      if (!token) return grammar_fault(std::move(token).take_error());
      const Node element{*token, open.depth + 1};
      if (token->kind == TokenKind::end_array) return at_end(index, element);
      if (Outcome fault = each(index, element)) return fault;
    }
  }

  // Calls `each(key, key_offset, value)` for every member of the object `open` starts, then
  // `at_end(close)` with the closing brace. The key is valid only until the value is read.
  template <class Each, class AtEnd>
  Outcome members(const Node& open, Each&& each, AtEnd&& at_end) {
    if (open.depth >= max_depth) return grammar(open.token.offset, message::too_deep);
    for (bool first = true;; first = false) {
      Result<Token> token = next_element(lexer_, object_frame, first);
      if (!token) return grammar_fault(std::move(token).take_error());
      if (token->kind == TokenKind::end_object) return at_end(Node{*token, open.depth + 1});
      if (token->kind == TokenKind::end) return grammar(token->offset, message::eof_object);
      if (token->kind != TokenKind::string) {
        return grammar(token->offset, message::key_must_be_string);
      }
      const std::size_t key_offset = token->offset;
      key_.assign(token->text);
      if (Status colon = take_colon(lexer_); !colon)
        return grammar_fault(std::move(colon).take_error());
      Result<Token> value = lexer_.next();
      if (!value) return grammar_fault(std::move(value).take_error());
      // A closing brace cannot stand for the value, or it would read as the object's end.
      if (value->kind == TokenKind::end_object) {
        return grammar(value->offset, message::expected_value);
      }
      if (Outcome fault = each(key_, key_offset, Node{*value, open.depth + 1})) return fault;
    }
  }

  // A member no field takes: read whole, so it keeps the grammar and the nesting limit too.
  Outcome skip(const Node& node) {
    Result<nlohmann::json> skipped = read_value(lexer_, node.token, node.depth);
    if (!skipped) return grammar_fault(std::move(skipped).take_error());
    return std::nullopt;
  }

 private:
  Outcome grammar(std::size_t offset, std::string_view what) const {
    return grammar_fault(lexer_.error_at(offset, what));
  }

  Lexer lexer_;
  std::string key_;  // the member's key; reused to spare an allocation per member
};

// `J` is nlohmann::json or ordered_json, const or not; from one that is not const, texts are
// moved out instead of copied.
template <class J>
class ValueSource {
 public:
  using Node = J*;
  using Value = std::remove_const_t<J>;
  static constexpr bool looks_up_members = true;
  static constexpr bool counts_extra_elements = true;

  static ValueKind kind(Node node) {
    switch (node->type()) {
      case Value::value_t::boolean:
        return ValueKind::boolean;
      case Value::value_t::number_unsigned:
        return ValueKind::unsigned_integer;
      case Value::value_t::number_integer:
        return ValueKind::signed_integer;
      case Value::value_t::number_float:
        return ValueKind::floating;
      case Value::value_t::string:
        return ValueKind::string;
      case Value::value_t::array:
      case Value::value_t::binary:
        return ValueKind::array;
      case Value::value_t::object:
        return ValueKind::object;
      default:
        return ValueKind::null;
    }
  }
  static bool boolean(Node node) { return node->template get<bool>(); }
  static std::uint64_t unsigned_value(Node node) { return node->template get<std::uint64_t>(); }
  static std::int64_t signed_value(Node node) { return node->template get<std::int64_t>(); }
  static double float_value(Node node) { return node->template get<double>(); }
  static bool integer_literal(Node node) { return node->is_number_integer(); }
  static float single_value(Node node) { return static_cast<float>(node->template get<double>()); }
  static void take_text(Node node, std::string& out) {
    if constexpr (std::is_const_v<J>) {
      out = node->template get_ref<const std::string&>();
    } else {
      out = std::move(node->template get_ref<std::string&>());
    }
  }
  static std::string_view text(Node node) { return node->template get_ref<const std::string&>(); }
  template <class T>
  static void reserve(std::vector<T>& out, Node node) {
    out.reserve(node->size());
  }

  static std::string describe(Node node) { return describe_value(*node); }
  static Outcome not_a_value(Node) { return std::nullopt; }
  static Fault fault_at(Node, const std::string& what) { return Fault{what, {}, true}; }
  static Fault fault_at_offset(std::size_t, const std::string& what) {
    return Fault{what, {}, true};
  }

  template <class Each, class AtEnd>
  static Outcome elements(Node open, Each&& each, AtEnd&& at_end) {
    std::size_t index = 0;
    for (auto& element : *open) {
      if (Outcome fault = each(index++, &element)) return fault;
    }
    return at_end(index, open);
  }

  template <class Each, class AtEnd>
  static Outcome members(Node open, Each&& each, AtEnd&& at_end) {
    for (auto member = open->begin(); member != open->end(); ++member) {
      if (Outcome fault = each(member.key(), 0, &member.value())) return fault;
    }
    return at_end(open);
  }

  static std::optional<Node> find(Node object, std::string_view key) {
    const auto found = object->find(key);
    if (found == object->end()) return std::nullopt;
    return &*found;
  }

  static Outcome skip(Node) { return std::nullopt; }
};

}  // namespace record_reading
}  // namespace mg::json
