#pragma once
// The configuration compiled into the program: the product's name, its identifier and its one
// window.

#include <string_view>
#include <vector>

#include "host/shell/shell.h"

namespace mg::host {

inline constexpr std::string_view kProductName = "marrowgate";
// The per-user data folder is named after it.
inline constexpr std::string_view kAppIdentifier = "org.marrowgateproject.marrowgate";

struct AppConfig {
  std::string_view identifier;
  std::vector<shell::WindowOptions> windows;  // created when the event loop is ready
};

AppConfig compiled_config();

}  // namespace mg::host
