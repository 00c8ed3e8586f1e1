/*
 * Serialises nlohmann::json values into a string, compact or pretty. append_value recurses over
 * the value. For arrays and objects a ContainerWriter opens the bracket, is told of each element
 * or member before it is written so it can place the comma, line break and indentation, and closes
 * the bracket in finish. write_pretty and write_compact start that recursion at level 0.
 */
#include "host/json/writer.h"

#include "host/json/reader.h"

namespace mg::host::json {

using nlohmann::json;

ContainerWriter::ContainerWriter(std::string& out, Kind kind, Layout layout, int level)
    : out_(out), kind_(kind), layout_(layout), level_(level) {
  out_.push_back(kind_ == Kind::array ? '[' : '{');
}

void ContainerWriter::line_break(int level) {
  if (layout_ == Layout::compact) return;
  out_.push_back('\n');
  // Pretty layout indents two spaces per level, so an element at level 2 starts on a new line
  // after four spaces.
  out_.append(static_cast<std::size_t>(2 * level), ' ');
}

void ContainerWriter::element() {
  // empty_ stays true until the first element, so only the later ones are preceded by a comma.
  if (!empty_) out_.push_back(',');
  empty_ = false;
  line_break(level_ + 1);
}

void ContainerWriter::member(std::string_view key) {
  element();
  append_string(out_, key);
  out_ += layout_ == Layout::pretty ? ": " : ":";
}

void ContainerWriter::finish() {
  // An empty container closes right after its opening bracket, giving [] or {} even in pretty
  // layout. Otherwise, in pretty layout, the closing bracket goes on its own line at the
  // container's own level.
  if (!empty_) line_break(level_);
  out_.push_back(kind_ == Kind::array ? ']' : '}');
}

void append_value(std::string& out, const json& value, Layout layout, int level) {
  switch (value.type()) {
    case json::value_t::null:
    case json::value_t::discarded:
      out += "null";
      return;
    case json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case json::value_t::number_integer:
      append_signed(out, value.get<std::int64_t>());
      return;
    case json::value_t::number_unsigned:
      append_unsigned(out, value.get<std::uint64_t>());
      return;
    case json::value_t::number_float:
      append_float(out, value.get<double>());
      return;
    case json::value_t::string:
      append_string(out, value.get_ref<const std::string&>());
      return;
    case json::value_t::array: {
      ContainerWriter array(out, ContainerWriter::Kind::array, layout, level);
      for (const json& element : value.get_ref<const json::array_t&>()) {
        array.element();
        append_value(out, element, layout, array.inner_level());
      }
      array.finish();
      return;
    }
    case json::value_t::object: {
      ContainerWriter object(out, ContainerWriter::Kind::object, layout, level);
      for (const auto& [key, member] : value.get_ref<const json::object_t&>()) {
        object.member(key);
        append_value(out, member, layout, object.inner_level());
      }
      object.finish();
      return;
    }
    case json::value_t::binary: {
      // Bytes have no JSON form of their own; they are written as an array of numbers.
      ContainerWriter array(out, ContainerWriter::Kind::array, layout, level);
      for (const std::uint8_t byte : value.get_binary()) {
        array.element();
        append_unsigned(out, byte);
      }
      array.finish();
      return;
    }
  }
}

std::string write_pretty(const json& value) {
  std::string out;
  append_value(out, value, Layout::pretty, 0);
  return out;
}

std::string write_compact(const json& value) {
  std::string out;
  append_value(out, value, Layout::compact, 0);
  return out;
}

}  // namespace mg::host::json
