#pragma once
// How JSON text writes a string and a number: the host's writer prints every file and answer
// with these, and a record reader's errors show the value they found in the same form.

#include <cstdint>
#include <string>
#include <string_view>

namespace mg::json {

// A quoted string: only the quotation mark, the backslash and the characters below U+0020 are
// escaped (\b \t \n \f \r, the others as \u00xx in lower case); everything else stays UTF-8.
void append_string(std::string& out, std::string_view text);

// The shortest text that reads back to the same double, always with a fraction or an exponent
// (6.0, 0.1, 1e21, 1e-7).
void append_float(std::string& out, double value);
void append_signed(std::string& out, std::int64_t value);
void append_unsigned(std::string& out, std::uint64_t value);

}  // namespace mg::json
