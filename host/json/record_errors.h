#pragma once
// The descriptions of a generic value that does not fit a record (for instance a library entry
// read from a command's argument), in the words every record reader shares.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "common/json/record_errors.h"
#include "host/json/reader.h"

namespace mg::host::json {

// A text shown inside a refusal: broken UTF-8 sequences become U+FFFD, and a text longer than
// `echo_limit` characters is cut there and ends with an ellipsis, so a refusal stays short
// whatever the caller sent.
inline constexpr std::size_t echo_limit = 100;
std::string echoed(std::string_view text);

// What a value is, for an invalid-type description: null, boolean `true`, integer `5`,
// floating point `1.5`, string "text" (echoed), array or object.
std::string describe_found(const nlohmann::json& value);

// "invalid type: <found>, expected <expected>"
std::string invalid_type(const nlohmann::json& found, std::string_view expected);

}  // namespace mg::host::json
