/*
 * Decides whether UTF-8 text contains only Unicode White_Space characters. is_blank walks the text
 * one character at a time, using next_character to decode a sequence and advance the shared
 * position, and is_white_space to test the code point. A malformed sequence stops the walk with a
 * false result, so invalid bytes never count as blank.
 */
#include "src/record/white_space.h"

#include <cstdint>
#include <optional>

namespace mg::ui {
namespace {

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Decodes the character at `pos` and moves past it; none for a malformed sequence.
std::optional<char32_t> next_character(std::string_view text, std::size_t& pos) {
  // The position moves past the lead byte before validation, so the caller always advances even
  // when the sequence is rejected.
  const auto lead = static_cast<std::uint8_t>(text[pos++]);
  if (lead < 0x80) return lead;
  std::size_t continuation = 0;
  char32_t c = 0;
  char32_t smallest = 0;  // below it the sequence is an overlong form
  if ((lead & 0xE0) == 0xC0) {
    continuation = 1;
    c = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    continuation = 2;
    c = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    continuation = 3;
    c = lead & 0x07;
    smallest = 0x10000;
  } else {
    // A stray continuation byte (10xxxxxx) or a lead of 0xF8 or above starts no valid sequence.
    return std::nullopt;
  }
  for (; continuation > 0; --continuation) {
    // A sequence cut off by the end of the text is malformed, not read past the end.
    if (pos >= text.size()) return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(text[pos]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte & 0x3F);
    ++pos;
  }
  // For example, C0 80 decodes to 0, which is below 0x80 and therefore rejected as an overlong
  // encoding.
  if (c < smallest) return std::nullopt;
  return c;
}

}  // namespace

bool is_blank(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::optional<char32_t> c = next_character(utf8, pos);
    // The first malformed or non-space character ends the walk, so empty text is the only case
    // that returns true without decoding anything.
    if (!c || !is_white_space(*c)) return false;
  }
  return true;
}

}  // namespace mg::ui
