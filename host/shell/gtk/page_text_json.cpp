#include "host/shell/gtk/page_text_json.h"

#include "common/json/utf8.h"

namespace mg::host::shell {

namespace {

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code unit of the four hex digits after "\u" at `at`.
std::optional<char32_t> escaped_unit(std::string_view json, std::size_t at) {
  if (json.substr(at, 2) != "\\u" || json.size() - at < 6) return std::nullopt;
  char32_t unit = 0;
  for (const char c : json.substr(at + 2, 4)) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    unit = unit * 16 + static_cast<char32_t>(digit);
  }
  return unit;
}

std::optional<char> simple_escape(char kind) {
  switch (kind) {
    case '"':
    case '\\':
    case '/':
      return kind;
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<PageText> page_text_from_json(std::string_view json) {
  if (json.size() < 2 || json.front() != '"' || json.back() != '"') return std::nullopt;
  const std::string_view body = json.substr(1, json.size() - 2);
  PageText read;
  for (std::size_t at = 0; at < body.size();) {
    const auto byte = static_cast<unsigned char>(body[at]);
    // A bare quote or a control byte cannot stand inside a JSON string, so the whole literal is
    // refused.
    if (byte == '"' || byte < 0x20) return std::nullopt;
    if (byte != '\\') {
      const std::size_t before = read.text.size();
      const std::size_t taken = json::append_mended_sequence(read.text, body, at);
      // What was appended differs from the bytes taken only when the sequence had to be mended.
      if (read.text.compare(before, std::string::npos, body.substr(at, taken)) != 0) {
        read.well_formed = false;
      }
      at += taken;
      continue;
    }
    // A backslash as the last byte escapes nothing.
    if (at + 1 == body.size()) return std::nullopt;
    if (const auto simple = simple_escape(body[at + 1])) {
      read.text.push_back(*simple);
      at += 2;
      continue;
    }
    const auto unit = escaped_unit(body, at);
    if (!unit) return std::nullopt;
    at += 6;
    if (is_high_surrogate(*unit)) {
      const auto low = escaped_unit(body, at);
      if (low && is_low_surrogate(*low)) {
        json::append_utf8(read.text, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
        at += 6;
        continue;
      }
    }
    // A high surrogate with no low one after it, or a lone low one, becomes U+FFFD; what follows
    // an unpaired high one is read on the next turn.
    if (is_high_surrogate(*unit) || is_low_surrogate(*unit)) {
      read.text.append(json::replacement_character);
      read.well_formed = false;
    } else {
      json::append_utf8(read.text, *unit);
    }
  }
  return read;
}

}  // namespace mg::host::shell
