#pragma once
// The host's one JSON reader: every command argument, library file and imported file goes
// through it, so nothing is saved that cannot be loaded again.

#include <nlohmann/json.hpp>
#include <string_view>

#include "common/result.h"
#include "host/json/lexer.h"

namespace mg::host::json {

// The whole text as one value, with only space, tab, line feed and carriage return around it (a
// byte-order mark is refused). Arrays and objects nest at most `max_depth` levels. Positive
// integers become unsigned, negative ones signed 64-bit numbers, and a number with fraction or
// exponent a double, so 6 and 6.0 stay apart. Strings must be valid UTF-8. Of a key given twice
// in one object the last value is kept, as a browser's JSON.parse does. A fault is described
// with its line and column.
Result<nlohmann::json> read(std::string_view text);

// The value that starts with `first`, which the caller has just taken from `lexer`, standing
// inside `depth` open arrays or objects. Readers built on the lexer use it for the values they
// keep whole or skip, so the nesting limit also holds inside those.
Result<nlohmann::json> read_value(Lexer& lexer, const Token& first, int depth);

}  // namespace mg::host::json
