#pragma once
// The application context: everything the shell needs to open the window, built once at start
// from the compiled configuration and read-only afterwards.

#include <span>
#include <string_view>

#include "common/result.h"
#include "host/bundle/embedded_asset.h"
#include "host/bundle/lookup/asset_provider.h"
#include "host/start/config.h"
#include "host/shell/shell.h"

namespace mg::host {

struct AppContext {
  AppConfig config;
  AssetProvider assets;
  shell::RgbaImage icon;
};

Result<AppContext> build_app_context(std::span<const EmbeddedAsset> assets);

}  // namespace mg::host
