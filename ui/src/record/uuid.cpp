/*
 * Formats, parses and generates 128-bit ids. parse_uuid works out which form the text is in (bare,
 * braced, URN-prefixed or plain hyphenated) and hands the 32-digit or 36-character body to
 * parse_digits, which fills the bytes nibble by nibble. format_uuid always writes the lower-case
 * hyphenated form, so parsing and then formatting normalises case and wrapping. new_uuid_v4 fills
 * every byte from the caller's source, then overwrites the version and variant bits.
 */
#include "src/record/uuid.h"

namespace mg::ui {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kUrnPrefix = "urn:uuid:";
constexpr std::size_t kHyphenatedLength = 36;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// In the 36-character form the hyphens sit at these offsets, which separates groups of 8, 4, 4, 4
// and 12 digits.
bool is_hyphen_position(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// Reads 32 digits, with hyphens at exactly the four group boundaries when `hyphenated`.
std::optional<Uuid> parse_digits(std::string_view text, bool hyphenated) {
  if (text.size() != (hyphenated ? kHyphenatedLength : 32)) return std::nullopt;
  Uuid id;
  std::size_t digit = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (hyphenated && is_hyphen_position(i)) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int value = hex_value(text[i]);
    if (value < 0) return std::nullopt;
    // Even digits fill the high nibble and odd digits the low one; for example "a1" gives 0xa0 |
    // 0x1 = 0xa1. OR-ing works only because a new Uuid starts with all bytes zero.
    id.bytes[digit / 2] |= static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : value);
    ++digit;
  }
  return id;
}

}  // namespace

std::string format_uuid(const Uuid& id) {
  std::string text;
  text.reserve(kHyphenatedLength);
  for (std::size_t i = 0; i < id.bytes.size(); ++i) {
    // A hyphen before bytes 4, 6, 8 and 10 gives the 8-4-4-4-12 digit grouping that parse_digits
    // expects.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHexDigits[id.bytes[i] >> 4]);
    text.push_back(kHexDigits[id.bytes[i] & 0x0f]);
  }
  return text;
}

std::optional<Uuid> parse_uuid(std::string_view text) {
  if (text.size() == 32) return parse_digits(text, false);
  // The braced form is 38 characters, and only its inner 36 are passed on with the braces removed.
  if (text.size() == kHyphenatedLength + 2 && text.front() == '{' && text.back() == '}') {
    return parse_digits(text.substr(1, kHyphenatedLength), true);
  }
  if (text.starts_with(kUrnPrefix)) return parse_digits(text.substr(kUrnPrefix.size()), true);
  // Any other text must be exactly the 36-character hyphenated form; anything else fails on its
  // length.
  return parse_digits(text, true);
}

Uuid new_uuid_v4(const RandomBytes& random) {
  Uuid id;
  random(id.bytes);
  // The top nibble of byte 6 becomes 4 and its low nibble keeps the random bits.
  id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0f) | 0x40);  // version 4
  id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3f) | 0x80);  // variant 10xx
  return id;
}

}  // namespace mg::ui
