#pragma once
// The host's one JSON writer. Generic values are written with their object keys in byte order
// (nlohmann's object keeps them so); records are written by hand in their declaration order with
// the same printers and container layout, so every file and answer shares one form.
//
// The writer never fails. Two things that JSON text cannot carry are mended rather than thrown:
// a double that is infinite or not a number is written as null (as a browser's JSON.stringify
// does), and a broken UTF-8 sequence inside a string or key is written as U+FFFD, so a file is
// always written whole and always reads back.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace mg::host::json {

// Pretty: two spaces of indent per level, line feeds, `"key": value`, "[]" and "{}" for empty
// containers. Compact: no whitespace at all. Neither ends with a line break.
enum class Layout { compact, pretty };

std::string write_pretty(const nlohmann::json& value);
std::string write_compact(const nlohmann::json& value);

// Appends a value that stands at the given nesting level (0 for a whole document).
void append_value(std::string& out, const nlohmann::json& value, Layout layout, int level);

// A quoted string: only the quotation mark, the backslash and the characters below U+0020 are
// escaped (\b \t \n \f \r, the others as \u00xx in lower case); everything else stays UTF-8.
void append_string(std::string& out, std::string_view text);

// The shortest text that reads back to the same double, always with a fraction or an exponent
// (6.0, 0.1, 1e21, 1e-7).
void append_float(std::string& out, double value);
void append_signed(std::string& out, std::int64_t value);
void append_unsigned(std::string& out, std::uint64_t value);

// The frame of one array or object: separators, line breaks and indentation. The caller writes
// each element's value, at `inner_level()`, right after `element()` or `member(key)`.
class ContainerWriter {
 public:
  enum class Kind { array, object };

  ContainerWriter(std::string& out, Kind kind, Layout layout, int level);
  void element();
  void member(std::string_view key);
  void finish();
  int inner_level() const { return level_ + 1; }

 private:
  void line_break(int level);

  std::string& out_;
  Kind kind_;
  Layout layout_;
  int level_;
  bool empty_ = true;
};

}  // namespace mg::host::json
