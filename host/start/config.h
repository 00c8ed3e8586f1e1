#pragma once
// The configuration compiled into the program (the product's name, its identifier and its one
// window) and the application context built from it once at start: everything the shell needs
// to open the window, read-only afterwards.

#include <span>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "host/bundle/embedded_asset.h"
#include "host/bundle/lookup/asset_provider.h"
#include "host/shell/shell.h"

namespace mg::host {

// The build reads these three for the package, its desktop entry and its metainfo: each stays a
// one-line text constant.
inline constexpr std::string_view kProductName = "marrowgate";
inline constexpr std::string_view kVersion = "1.2.2";
// The per-user data folder, the session bus name and the desktop entry are named after it.
inline constexpr std::string_view kAppIdentifier = "org.marrowgateproject.marrowgate";

struct AppConfig {
  std::string_view identifier;
  std::vector<shell::WindowOptions> windows;  // created when the event loop is ready
};

AppConfig compiled_config();

struct AppContext {
  AppConfig config;
  AssetProvider assets;
  shell::RgbaImage icon;
};

Result<AppContext> build_app_context(std::span<const EmbeddedAsset> assets);

}  // namespace mg::host
