#pragma once
// The descriptions of a value that does not fit a record (for instance a library entry read from
// text or from a generic value). Readers on the lexer add the position with `Lexer::error_at`;
// readers of a generic value use them as they are.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace mg::host::json {

// A text shown inside a refusal: broken UTF-8 sequences become U+FFFD, and a text longer than
// `echo_limit` characters is cut there and ends with an ellipsis, so a refusal stays short
// whatever the caller sent.
inline constexpr std::size_t echo_limit = 100;
std::string echoed(std::string_view text);

// What a value is, for an invalid-type description: null, boolean `true`, integer `5`,
// floating point `1.5`, string "text" (echoed), array or object.
std::string describe_found(const nlohmann::json& value);

// Expectations shared by record readers.
inline constexpr std::string_view expecting_string = "a string";
inline constexpr std::string_view expecting_array = "an array";

// "invalid type: <found>, expected <expected>"
std::string invalid_type(const nlohmann::json& found, std::string_view expected);
// "invalid length <count>, expected <expected>"
std::string invalid_length(std::size_t count, std::string_view expected);
// "duplicate field `<field>`"
std::string duplicate_field(std::string_view field);
// "missing field `<field>`"
std::string missing_field(std::string_view field);

}  // namespace mg::host::json
