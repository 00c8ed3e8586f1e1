#pragma once
// The words of every fault a record reader finds, whether it reads JSON text or a parsed value:
// what was expected, what was found, and which field is missing or given twice. Readers on the
// lexer add the position with `Lexer::error_at`.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "common/json/lexer.h"
#include "common/json/printers.h"

namespace mg::json {

// Expectations shared by record readers.
inline constexpr std::string_view expecting_string = "a string";
inline constexpr std::string_view expecting_array = "an array";
inline constexpr std::string_view expecting_object = "an object";
inline constexpr std::string_view expecting_boolean = "a boolean";
// An array that holds more than a record's fields, read from a value (text says "trailing
// characters" at the first element too many).
inline constexpr std::string_view expecting_fewer_elements = "fewer elements";

// "invalid type: <found>, expected <expected>"
std::string invalid_type(std::string_view found, std::string_view expected);
// "invalid value: <found>, expected <expected>": the kind fits, the value does not.
std::string invalid_value(std::string_view found, std::string_view expected);
// "invalid length <count>, expected <expected>"
std::string invalid_length(std::size_t count, std::string_view expected);
// "duplicate field `<field>`"
std::string duplicate_field(std::string_view field);
// "missing field `<field>`"
std::string missing_field(std::string_view field);

// A text shown inside an error: broken UTF-8 sequences become U+FFFD, and a text longer than
// `echo_limit` characters is cut there and ends with an ellipsis, so an error stays short
// whatever was sent.
inline constexpr std::size_t echo_limit = 100;
std::string echoed(std::string_view text);

// What a found value is: null, boolean `true`, integer `5`, floating point `1.5`, string "text"
// (echoed, as JSON writes it), array or object.
enum class FoundKind { null, boolean, integer, floating, string, array, object };
std::string describe_found(FoundKind kind, std::string_view text, bool boolean = false);

// The value that `token` starts, its number as the text writes it. `lexer` has just read
// `token`, which starts a value.
std::string describe_token(const Lexer& lexer, const Token& token);

// A parsed value, its number as the writer prints it.
template <class J>
std::string describe_value(const J& value) {
  std::string number;
  switch (value.type()) {
    case J::value_t::boolean:
      return describe_found(FoundKind::boolean, {}, value.template get<bool>());
    case J::value_t::number_integer:
      append_signed(number, value.template get<std::int64_t>());
      return describe_found(FoundKind::integer, number);
    case J::value_t::number_unsigned:
      append_unsigned(number, value.template get<std::uint64_t>());
      return describe_found(FoundKind::integer, number);
    case J::value_t::number_float:
      append_float(number, value.template get<double>());
      return describe_found(FoundKind::floating, number);
    case J::value_t::string:
      return describe_found(FoundKind::string, value.template get_ref<const std::string&>());
    case J::value_t::array:
    case J::value_t::binary:
      return describe_found(FoundKind::array, {});
    case J::value_t::object:
      return describe_found(FoundKind::object, {});
    default:
      return describe_found(FoundKind::null, {});
  }
}

}  // namespace mg::json
