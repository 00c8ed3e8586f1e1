#pragma once
// Unicode case mapping with ICU's root locale, so the result never depends on the user's locale
// (GLib's and the C library's mappings do).

#include <string>
#include <string_view>

namespace mg::host {

// The full lower-case mapping of the whole text, with the final-sigma rule of Greek.
std::string lower_case(std::string_view text);

// The text with its first character replaced by its full upper-case mapping (ß becomes SS).
// A text that does not start with a well-formed UTF-8 character is returned unchanged.
std::string capitalize_first(std::string_view text);

}  // namespace mg::host
