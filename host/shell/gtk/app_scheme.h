#pragma once

#include <webkit2/webkit2.h>

#include "host/bundle/lookup/asset_provider.h"

namespace mg::host::shell {

// Serves the application's origin from the bundle: registered secure and CORS-enabled so module
// scripts, preloads and fetches work; a path outside the table gets 404, never a file on disk.
void register_app_scheme(WebKitWebContext* context, const AssetProvider& assets);

}  // namespace mg::host::shell
