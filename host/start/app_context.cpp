#include "host/start/app_context.h"

#include "host/start/window_icon.h"

namespace mg::host {

Result<AppContext> build_app_context(std::span<const EmbeddedAsset> assets) {
  AppConfig config = compiled_config();
  Result<SemanticVersion> version = parse_semantic_version(config.version);
  if (!version) return std::move(version).take_error();
  PackageInfo package{config.package_name, *version};
  return AppContext{std::move(config), package, AssetProvider(assets), draw_window_icon()};
}

}  // namespace mg::host
