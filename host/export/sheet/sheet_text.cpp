/*
 * Text helpers that all sheet markup goes through: the HTML escape, number printing with
 * std::to_chars, which does not depend on the locale, and listing, which joins the lines of a
 * block.
 */
#include "host/export/sheet/sheet_text.h"

#include <charconv>

namespace mg::host::sheet {

namespace {

template <class Number>
std::string to_text(Number value) {
  // 24 characters hold any 64-bit integer, which needs at most 20 digits and a sign.
  char digits[24];
  // With this buffer to_chars always succeeds, so ptr marks the end of the digits.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

}  // namespace

std::string escape(std::string_view text) {
  std::string escaped;
  // Reserves the unescaped length; each replaced character grows the string beyond it.
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string print_integer(std::int64_t value) { return to_text(value); }
std::string print_integer(std::uint64_t value) { return to_text(value); }

std::string print_number(double value) {
  // The largest doubles take 309 digits before the point; the smallest 1074 after it.
  char digits[1100];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
  return std::string(digits, end);
}

std::string listing(std::initializer_list<std::string_view> lines) {
  std::string block;
  bool first = true;
  for (const std::string_view line : lines) {
    // The line feed goes only between lines, so the block has no trailing line feed; an empty view
    // still adds its separator.
    if (!first) block += '\n';
    block.append(line);
    first = false;
  }
  return block;
}

}  // namespace mg::host::sheet
