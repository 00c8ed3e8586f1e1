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

// Read-only queries, events, images, menus, tray icons, resources, developer tools; the message,
// ask, confirm, open and save dialogs; the file-system reads; the opener's addresses and the
// file manager's reveal. Writes to files, window changes and opening file paths are absent.
constexpr std::array kGrants{
    Grant{"app:name", None},
    Grant{"app:version", None},
    Grant{"app:identifier", None},
    Grant{"window:title", None},
    Grant{"window:inner_size", None},
    Grant{"window:outer_size", None},
    Grant{"window:inner_position", None},
    Grant{"window:outer_position", None},
    Grant{"window:scale_factor", None},
    Grant{"window:theme", None},
    Grant{"window:current_monitor", None},
    Grant{"window:primary_monitor", None},
    Grant{"window:available_monitors", None},
    Grant{"window:is_fullscreen", None},
    Grant{"window:is_maximized", None},
    Grant{"window:is_minimized", None},
    Grant{"window:is_focused", None},
    Grant{"window:is_decorated", None},
    Grant{"window:is_resizable", None},
    Grant{"window:is_visible", None},
    Grant{"webview:position", None},
    Grant{"webview:size", None},
    Grant{"webview:toggle_devtools", None},
    Grant{"path:resolve_directory", None},
    Grant{"path:join", None},
    Grant{"path:normalize", None},
    Grant{"path:dirname", None},
    Grant{"path:basename", None},
    Grant{"path:extname", None},
    Grant{"path:is_absolute", None},
    Grant{"event:emit", None},
    Grant{"event:emit_to", None},
    Grant{"event:listen", None},
    Grant{"event:unlisten", None},
    Grant{"image:from_bytes", None},
    Grant{"image:size", None},
    Grant{"menu:new", None},
    Grant{"menu:append", None},
    Grant{"menu:remove", None},
    Grant{"menu:popup", None},
    Grant{"tray:new", None},
    Grant{"tray:set_icon", None},
    Grant{"tray:set_tooltip", None},
    Grant{"resources:close", None},
    Grant{"dialog:message", None},
    Grant{"dialog:ask", None},
    Grant{"dialog:confirm", None},
    Grant{"dialog:open", None},
    Grant{"dialog:save", None},
    Grant{"fs:exists", FilePath},
    Grant{"fs:read_dir", FilePath},
    Grant{"fs:read_file", FilePath},
    Grant{"fs:read_text_file", FilePath},
    Grant{"opener:open_url", OpenerUrl},
    Grant{"opener:reveal_item_in_dir", None},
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
