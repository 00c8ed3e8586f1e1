#pragma once

#include <string>
#include <vector>

#include "common/result.h"
#include "host/bundle/packer/bundle_plan.h"

namespace mg::host {

// The C++ source that defines `embedded_assets()` with every file compressed.
Result<std::string> asset_table_source(const std::vector<BundleFile>& files);

}  // namespace mg::host
