#pragma once
// The descriptions of faults in JSON text. Every reader built on the lexer (the generic value
// reader, the host's library entry reader, the page's catalogue reader) uses these words, so one
// fault reads the same wherever it is found; the lexer appends " at line L column C".

#include <string_view>

namespace mg::json::message {

inline constexpr std::string_view eof_value = "EOF while parsing a value";
inline constexpr std::string_view eof_list = "EOF while parsing a list";
inline constexpr std::string_view eof_object = "EOF while parsing an object";
inline constexpr std::string_view eof_string = "EOF while parsing a string";
inline constexpr std::string_view expected_value = "expected value";
inline constexpr std::string_view expected_list_separator = "expected `,` or `]`";
inline constexpr std::string_view expected_object_separator = "expected `,` or `}`";
inline constexpr std::string_view expected_colon = "expected `:`";
inline constexpr std::string_view key_must_be_string = "key must be a string";
inline constexpr std::string_view trailing_characters = "trailing characters";
inline constexpr std::string_view trailing_comma = "trailing comma";
inline constexpr std::string_view too_deep = "recursion limit exceeded";
inline constexpr std::string_view invalid_literal = "invalid literal";
inline constexpr std::string_view invalid_number = "invalid number";
inline constexpr std::string_view number_out_of_range = "number out of range";
inline constexpr std::string_view control_character =
    "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr std::string_view invalid_escape = "invalid escape";
inline constexpr std::string_view invalid_hex_escape = "invalid hex escape";
inline constexpr std::string_view lone_surrogate = "lone surrogate in hex escape";
inline constexpr std::string_view invalid_utf8 = "invalid UTF-8 in string";

}  // namespace mg::json::message
