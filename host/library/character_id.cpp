/*
 * Reduces an id holding a UUID in a recognised text form to its 32 hex digits in lower case, and
 * returns any other id unchanged; frames are stripped first, then hyphen positions are checked.
 */
#include "host/library/character_id.h"

#include <algorithm>

namespace mg::host {

namespace {

constexpr std::string_view kUrnPrefix = "urn:uuid:";
constexpr std::size_t kDigits = 32;
constexpr std::size_t kHyphenated = 36;

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_hyphen_position(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// The hyphenated form without its frame (braces or the prefix), when it has one of those shapes.
std::string_view unframed(std::string_view id) {
  if (id.size() == kHyphenated + 2 && id.front() == '{' && id.back() == '}') {
    return id.substr(1, kHyphenated);
  }
  if (id.starts_with(kUrnPrefix)) id.remove_prefix(kUrnPrefix.size());
  return id;
}

}  // namespace

std::string id_key(std::string_view id) {
  // An id of exactly 32 characters is taken as bare digits and never unframed.
  const std::string_view text = id.size() == kDigits ? id : unframed(id);
  std::string digits;
  digits.reserve(kDigits);
  if (text.size() == kHyphenated) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Each of positions 8, 13, 18 and 23 must be a hyphen, and no other position may be.
      if (is_hyphen_position(i) != (text[i] == '-')) return std::string(id);
      if (!is_hyphen_position(i)) digits.push_back(text[i]);
    }
  } else if (text.size() == kDigits && text.data() == id.data()) {
    digits = text;
  } else {
    return std::string(id);
  }
  if (!std::all_of(digits.begin(), digits.end(), is_hex_digit)) return std::string(id);
  std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
    return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return digits;
}

}  // namespace mg::host
