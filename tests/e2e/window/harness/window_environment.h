#pragma once
// The environment a test starts a window program in, kept apart from the desktop and from other
// tests' programs.

#include <filesystem>
#include <map>
#include <string>

namespace mg::test {

// The test's own X `display`, no Wayland, `session_bus` (by default a bus address that leads
// nowhere), home, configuration, data and temporary folders below `dir`, and WebKit's remote
// inspector on 127.0.0.1:`inspector_port` (WebKit reads it, not the program); none for 0.
inline std::map<std::string, std::string> window_environment(const std::string& display,
                                                             const std::filesystem::path& dir,
                                                             int inspector_port,
                                                             const std::string& session_bus = {}) {
  return {{"DISPLAY", display},
          {"WAYLAND_DISPLAY", ""},
          {"DBUS_SESSION_BUS_ADDRESS",
           session_bus.empty() ? "unix:path=" + (dir / "no-bus").string() : session_bus},
          {"WEBKIT_INSPECTOR_HTTP_SERVER",
           inspector_port == 0 ? "" : "127.0.0.1:" + std::to_string(inspector_port)},
          {"HOME", dir.string()},
          {"XDG_CONFIG_HOME", (dir / ".config").string()},
          {"XDG_DATA_HOME", (dir / "data").string()},
          {"TMPDIR", (dir / "tmp").string()}};
}

}  // namespace mg::test
