/*
 * Describes JSON values for refusal messages. echoed copies a string one character at a time
 * through append_mended_sequence, stopping after echo_limit characters. describe_found names the
 * value's kind with its value written compactly or echoed, and invalid_type hands that to the
 * shared wording.
 */
#include "host/json/record_errors.h"

#include "host/json/reader.h"
#include "host/json/writer.h"

namespace mg::host::json {

std::string echoed(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  // Each step counts one character however many bytes it moves at. A 150-character text therefore
  // stops after 100 characters with bytes left over, and gains the ellipsis.
  for (std::size_t characters = 0; at < text.size() && characters < echo_limit; ++characters) {
    at += append_mended_sequence(out, text, at);
  }
  if (at < text.size()) out.append("\u2026");
  return out;
}

std::string describe_found(const nlohmann::json& value) {
  using nlohmann::json;
  switch (value.type()) {
    case json::value_t::boolean:
      return value.get<bool>() ? "boolean `true`" : "boolean `false`";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: {
      std::string text = value.is_number_float() ? "floating point `" : "integer `";
      append_value(text, value, Layout::compact, 0);
      return text + "`";
    }
    case json::value_t::string: {
      std::string text = "string ";
      append_string(text, echoed(value.get_ref<const std::string&>()));
      return text;
    }
    case json::value_t::array:
    case json::value_t::binary:
      return "array";
    case json::value_t::object:
      return "object";
    case json::value_t::null:
    case json::value_t::discarded:
      return "null";
  }
  return "null";
}

std::string invalid_type(const nlohmann::json& found, std::string_view expected) {
  return mg::json::invalid_type(describe_found(found), expected);
}

}  // namespace mg::host::json
