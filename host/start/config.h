#pragma once
// The configuration compiled into the program: the product, its identifier and its one window.

#include <string_view>
#include <vector>

#include "host/shell/shell.h"

namespace mg::host {

inline constexpr std::string_view kProductName = "marrowgate";
inline constexpr std::string_view kVersion = "1.2.2";
// The per-user data folder is named after it.
inline constexpr std::string_view kAppIdentifier = "org.marrowgateproject.marrowgate";

struct AppConfig {
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;
  std::string_view package_name;
  bool global_host_api;  // the page gets the host's script interface on its window
  std::vector<shell::WindowOptions> windows;  // created when the event loop is ready
};

AppConfig compiled_config();

}  // namespace mg::host
