#include "host/json/record_errors.h"

#include "host/json/writer.h"

namespace mg::host::json {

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
      append_string(text, value.get_ref<const std::string&>());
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
