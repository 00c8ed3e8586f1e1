#pragma once
// UTF-8 checks shared by the JSON reader and writer and by every place that turns outside bytes
// (file contents, file-system paths) into text.

#include <cstddef>
#include <string>
#include <string_view>

namespace mg::json {

// One step through UTF-8 text: a well-formed sequence, or the longest start of one that is
// broken (at least one byte), which a lossy conversion replaces with one U+FFFD.
struct Utf8Step {
  std::size_t length;
  bool valid;
};

// The step at `at` (which must be inside `text`). Overlong forms, UTF-16 surrogates and values
// above U+10FFFF are broken sequences.
Utf8Step utf8_step(std::string_view text, std::size_t at);

bool is_valid_utf8(std::string_view text);

// Appends the sequence at `at` if it is well-formed, else one U+FFFD for its broken start, and
// answers how many bytes it took.
std::size_t append_mended_sequence(std::string& out, std::string_view text, std::size_t at);

// The text with every broken sequence replaced by U+FFFD; valid text comes back unchanged.
std::string to_valid_utf8(std::string_view text);

// Appends the UTF-8 form of a Unicode scalar value (not a surrogate, at most U+10FFFF).
void append_utf8(std::string& out, char32_t code_point);

inline constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

}  // namespace mg::json
