#pragma once
// The host's one JSON writer. Generic values are written with their object keys in byte order
// (nlohmann's object keeps them so); records are written by hand in their declaration order with
// the same printers and container layout, so every file and answer shares one form.
//
// The writer never fails. Two things that JSON text cannot carry are mended rather than thrown:
// a double that is infinite or not a number is written as null (as a browser's JSON.stringify
// does), and a broken UTF-8 sequence inside a string or key is written as U+FFFD, so a file is
// always written whole and always reads back.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "common/json/printers.h"

namespace mg::host::json {

// Pretty: two spaces of indent per level, line feeds, `"key": value`, "[]" and "{}" for empty
// containers. Compact: no whitespace at all. Neither ends with a line break.
enum class Layout { compact, pretty };

using ::mg::json::append_float;
using ::mg::json::append_signed;
using ::mg::json::append_string;
using ::mg::json::append_unsigned;

std::string write_pretty(const nlohmann::json& value);
std::string write_compact(const nlohmann::json& value);

// Appends a value that stands at the given nesting level (0 for a whole document).
void append_value(std::string& out, const nlohmann::json& value, Layout layout, int level);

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
