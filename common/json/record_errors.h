#pragma once
// The descriptions of a value that does not fit a record. Readers on the lexer add the position
// with `Lexer::error_at`; readers of a generic value use them as they are.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/json/lexer.h"

namespace mg::json {

// Expectations shared by record readers.
inline constexpr std::string_view expecting_string = "a string";
inline constexpr std::string_view expecting_array = "an array";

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

// What the value that `token` starts is, in the words of a generic value's description: null,
// boolean `true`, integer `5`, floating point `1.5`, string "text", array or object; numbers
// and strings as the text writes them. `lexer` has just read `token`, which starts a value.
std::string describe_token(const Lexer& lexer, const Token& token);

}  // namespace mg::json
