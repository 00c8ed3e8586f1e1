#pragma once
// The JSON reading and writing the router needs, in one place so the host's own reader and
// writer can take over without touching the router.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "common/result.h"

namespace mg::host::router_json {

inline Result<nlohmann::json> read(std::string_view text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return Error{"the text is not valid JSON"};
  return value;
}

inline std::string write_compact(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace mg::host::router_json
