/*
 * Checks, mends and encodes UTF-8. utf8_step decides where each sequence ends, whether it is
 * well-formed or a broken start. is_valid_utf8, to_valid_utf8 and append_mended_sequence all walk
 * the text through it, so they agree on those boundaries. append_utf8 turns a scalar value into
 * bytes.
 */
#include "common/json/utf8.h"

namespace mg::json {
namespace {

bool in(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

}  // namespace

Utf8Step utf8_step(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {1, true};
  std::size_t length;
  // The second byte's range depends on the lead byte; it rules out overlong forms, surrogates
  // and values above U+10FFFF.
  unsigned char second_low = 0x80, second_high = 0xBF;
  if (in(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (in(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (in(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    // Continuation bytes, 0xC0, 0xC1 and lead bytes from 0xF5 up are each a broken start of one
    // byte.
    return {1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    // A sequence cut off by the end of the text is broken at that point: E2 82 as the last two
    // bytes gives {2, false}, so one U+FFFD replaces both.
    if (at + i >= text.size()) return {i, false};
    const auto byte = static_cast<unsigned char>(text[at + i]);
    // E0 80 fails here because E0 needs a second byte of at least A0; this gives {1, false}, and
    // 80 then becomes a broken step of its own.
    const bool fits = i == 1 ? in(byte, second_low, second_high) : in(byte, 0x80, 0xBF);
    if (!fits) return {i, false};
  }
  return {length, true};
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Step step = utf8_step(text, at);
    if (!step.valid) return false;
    at += step.length;
  }
  return true;
}

std::size_t append_mended_sequence(std::string& out, std::string_view text, std::size_t at) {
  const Utf8Step step = utf8_step(text, at);
  if (step.valid) {
    out.append(text.substr(at, step.length));
  } else {
    out.append(replacement_character);
  }
  return step.length;
}

std::string to_valid_utf8(std::string_view text) {
  std::string out;
  // Each step takes at least one byte, so the loop ends. A one-byte broken start grows to three
  // bytes of U+FFFD, so the reserve is only a lower bound.
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) at += append_mended_sequence(out, text, at);
  return out;
}

void append_utf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    // U+00E9 becomes C3 A9: E9 >> 6 is 3, which gives C3, and E9 & 3F is 29, which gives A9.
    out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

}  // namespace mg::json
