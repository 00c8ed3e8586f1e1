#include "common/json/printers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/json/utf8.h"

namespace mg::json {
namespace {

// Bytes that a string cannot copy as they are: escaped ones, and the start of a multi-byte
// sequence, which is checked first.
constexpr std::array<bool, 256> special_string_bytes = [] {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80;
  }
  return table;
}();

void append_escape(std::string& out, unsigned char byte) {
  switch (byte) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\r':
      out += "\\r";
      return;
    default: {
      constexpr std::string_view hex = "0123456789abcdef";
      out += "\\u00";
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 0x0F]);
    }
  }
}

template <class Integer>
void append_integer(std::string& out, Integer value) {
  std::array<char, 24> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

// The shortest digits that read back to `value`, as d.ddde±x, written into `buffer`.
std::string_view shortest_scientific(double value, std::array<char, 32>& buffer) {
#if defined(__EMSCRIPTEN__)
  // The page's C++ library has no floating-point to_chars: the fewest digits that read back,
  // each count correctly rounded by the C library (the page never changes its locale).
  for (int precision = 0;; ++precision) {
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, value);
    if (precision >= 16 || std::strtod(buffer.data(), nullptr) == value) {
      return {buffer.data(), static_cast<std::size_t>(length)};
    }
  }
#else
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::scientific);
  return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
#endif
}

}  // namespace

void append_string(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t run_start = at;
    while (at < text.size() && !special_string_bytes[static_cast<unsigned char>(text[at])]) ++at;
    out.append(text.substr(run_start, at - run_start));
    if (at == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      append_escape(out, byte);
      ++at;
    } else {
      at += append_mended_sequence(out, text, at);
    }
  }
  out.push_back('"');
}

void append_float(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The shortest digits that read back to the value, as d.ddde-x; laid out like a browser's
  // JSON.stringify: plain decimals from 1e-6 up to below 1e21, an exponent outside (without
  // its plus sign), and ".0" added to a plain whole number.
  std::array<char, 32> buffer;
  std::string_view scientific = shortest_scientific(value, buffer);
  if (scientific.front() == '-') {
    out.push_back('-');
    scientific.remove_prefix(1);
  }
  const std::size_t e = scientific.find('e');
  std::string digits(scientific.substr(0, e));
  if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
  int exponent = 0;
  const std::string_view exponent_text = scientific.substr(e + 1);
  std::from_chars(exponent_text.data() + (exponent_text.front() == '+'),
                  exponent_text.data() + exponent_text.size(), exponent);
  const auto digit_count = static_cast<int>(digits.size());
  if (exponent >= 21 || exponent < -6) {
    out.push_back(digits.front());
    if (digit_count > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    append_integer(out, exponent);
  } else if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else if (digit_count > exponent + 1) {
    out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
    out.push_back('.');
    out.append(digits, static_cast<std::size_t>(exponent + 1));
  } else {
    out += digits;
    out.append(static_cast<std::size_t>(exponent + 1 - digit_count), '0');
    out += ".0";
  }
}

void append_signed(std::string& out, std::int64_t value) { append_integer(out, value); }

void append_unsigned(std::string& out, std::uint64_t value) { append_integer(out, value); }

}  // namespace mg::json
