#include "host/bridge/grants.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/json/record_errors.h"
#include "host/json/reader.h"
#include "host/shell/openable_url.h"

namespace mg::host {

namespace {

using enum GrantScope;

// The service calls the bridge serves (host/bridge/page_bridge.cpp): the message box, also as ask
// and confirm, and the opener's addresses; and the file-system reads, which the empty file-system
// scope refuses with its own reason. Every other service call is refused as not allowed.
constexpr std::array kGrants{
    Grant{"dialog:message", None},        Grant{"dialog:ask", None},
    Grant{"dialog:confirm", None},        Grant{"fs:exists", FilePath},
    Grant{"fs:read_dir", FilePath},       Grant{"fs:read_file", FilePath},
    Grant{"fs:read_text_file", FilePath}, Grant{"opener:open_url", OpenerUrl},
};

// A value of the call, echoed.
std::string in_quotes(std::string_view text) {
  std::string out = "\"";
  out.append(json::echoed(text)).append("\"");
  return out;
}

Status check_scope(const Grant& grant, const nlohmann::json& arguments) {
  switch (grant.scope) {
    case None:
      return {};
    case FilePath:
      // The file-system scope of the window holds no path, so no path is inside it.
      return Error{"forbidden path: " + in_quotes(string_argument(arguments, "path")) +
                   " is outside the allowed file-system scope"};
    case OpenerUrl:
      return check_openable_url(string_argument(arguments, "url"));
  }
  return Error{"unknown scope"};
}

}  // namespace

std::string string_argument(const nlohmann::json& arguments, const char* key) {
  if (!arguments.is_object()) return {};
  const auto member = arguments.find(key);
  return member != arguments.end() && member->is_string() ? member->get<std::string>() : "";
}

Status authorize_service_call(std::string_view command, const nlohmann::json& arguments) {
  const auto grant = std::find_if(kGrants.begin(), kGrants.end(),
                                  [command](const Grant& g) { return g.command == command; });
  if (grant == kGrants.end()) return Error{in_quotes(command) + " not allowed for this window"};
  return check_scope(*grant, arguments);
}

}  // namespace mg::host
