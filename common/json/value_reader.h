#pragma once
// JSON text as a generic value, the one reading both programs apply: the host to every command
// argument, library file and imported file (so nothing is saved that cannot be loaded again),
// the page to the host's answers.

#include <nlohmann/json.hpp>
#include <string_view>

#include "common/json/lexer.h"
#include "common/json/messages.h"
#include "common/result.h"

namespace mg::json {

// The whole text as one value, with only space, tab, line feed and carriage return around it (a
// byte-order mark is refused). Arrays and objects nest at most `max_depth` levels. Positive
// integers become unsigned, negative ones signed 64-bit numbers, and a number with fraction or
// exponent a double, so 6 and 6.0 stay apart. Strings must be valid UTF-8. Of a key given twice
// in one object the last value is kept, as a browser's JSON.parse does. A fault is described
// with its line and column.
Result<nlohmann::json> read(std::string_view text);

// The value that starts with `first`, which the caller has just taken from `lexer`, standing
// inside `depth` open arrays or objects. Readers built on the lexer use it for the values they
// keep whole or skip, so the nesting limit also holds inside those. A reader whose text wraps
// the value in containers that must not count against the limit starts below zero.
Result<nlohmann::json> read_value(Lexer& lexer, const Token& first, int depth);

// What ends an array or an object, and how a reader on the lexer describes its faults.
struct ContainerFrame {
  TokenKind close;
  std::string_view eof;       // the text ends inside the container
  std::string_view expected;  // neither a comma nor the closing token follows an element
};
inline constexpr ContainerFrame list_frame{TokenKind::end_array, message::eof_list,
                                           message::expected_list_separator};
inline constexpr ContainerFrame object_frame{TokenKind::end_object, message::eof_object,
                                             message::expected_object_separator};

// Steps to the next element of an open array or object: the closing token when the container
// closes here, otherwise the element's first token (for an object, its key; the text may end
// there, in which case the `end` token comes back after a comma). `first` is true right after
// the opening bracket; later, a comma must come first, and a comma before the closing token is
// refused as a trailing comma.
Result<Token> next_element(Lexer& lexer, const ContainerFrame& frame, bool first);

// Takes the colon after an object's key.
Status take_colon(Lexer& lexer);

}  // namespace mg::json
