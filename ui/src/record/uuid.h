#pragma once
// Identity of a character: 128 bits, written as lower-case hyphenated text.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mg::ui {

struct Uuid {
  std::array<std::uint8_t, 16> bytes{};  // all zero: the nil UUID

  bool operator==(const Uuid&) const = default;
};

// The 36-character form, groups of 8, 4, 4, 4 and 12 lower-case hexadecimal digits.
std::string format_uuid(const Uuid& id);

// Reads the hyphenated form, the 32 bare digits, the hyphenated form in braces or after
// "urn:uuid:", with digits in either case. The version digit is not examined.
std::optional<Uuid> parse_uuid(std::string_view text);

// An id in JSON: a string in any of the forms parse_uuid reads.
inline bool read_text_form(std::string_view text, Uuid& out) {
  const std::optional<Uuid> id = parse_uuid(text);
  if (id) out = *id;
  return id.has_value();
}
inline std::string text_form_expectation(const Uuid&) { return "a UUID"; }

// Fills the span with random bytes; the page passes its cryptographic source, tests a seeded one.
using RandomBytes = std::function<void(std::span<std::uint8_t>)>;

// A random version-4 UUID (RFC 4122 variant).
Uuid new_uuid_v4(const RandomBytes& random);

}  // namespace mg::ui
