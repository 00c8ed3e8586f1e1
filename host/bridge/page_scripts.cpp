#include "host/bridge/page_scripts.h"

#include <nlohmann/json.hpp>

#include "page_script_sources.h"  // generated from page_scripts/*.js

namespace mg::host {

std::vector<std::string> page_scripts(std::string_view invocation_key) {
  // The key is embedded as a JSON string literal, which is also a script string literal.
  std::string host_api(page_script_sources::host_api);
  host_api.append("(").append(nlohmann::json(std::string(invocation_key)).dump()).append(");\n");
  return {std::move(host_api), std::string(page_script_sources::opener),
          std::string(page_script_sources::native_dialogs),
          std::string(page_script_sources::key_count)};
}

}  // namespace mg::host
