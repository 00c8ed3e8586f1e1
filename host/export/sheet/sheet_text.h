#pragma once
// How values become sheet markup: escaping, number printing, the fixed placeholder texts and the
// listing rule that joins the lines of a block.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mg::host::sheet {

// Printed where a text value is missing: U+2014 EM DASH.
inline constexpr std::string_view kPlaceholderDash = "\u2014";

// The single row of a table without rows.
inline constexpr std::string_view kEmptyRow3 = R"(<tr><td colspan="3">None</td></tr>)";
inline constexpr std::string_view kEmptyRow2 = R"(<tr><td colspan="2">None</td></tr>)";

// The HTML escape every text from the character or the catalogue goes through: & < > " '.
std::string escape(std::string_view text);

// Plain decimal digits, "-" before a negative value.
std::string print_integer(std::int64_t value);
std::string print_integer(std::uint64_t value);

// The shortest fixed decimal that reads back as the same double: no exponent, and no decimal
// point when the value is whole (2, 0.5, 0.10000000149011612).
std::string print_number(double value);

// The lines of a block, each followed by a line feed but the last. A line may itself span
// several lines or be empty.
std::string listing(std::initializer_list<std::string_view> lines);

}  // namespace mg::host::sheet
