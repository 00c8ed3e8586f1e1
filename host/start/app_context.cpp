/*
 * Builds the context from the compiled configuration, the embedded assets and the drawn icon.
 */
#include "host/start/app_context.h"

#include "host/start/window_icon.h"

namespace mg::host {

Result<AppContext> build_app_context(std::span<const EmbeddedAsset> assets) {
  return AppContext{compiled_config(), AssetProvider(assets), draw_window_icon()};
}

}  // namespace mg::host
