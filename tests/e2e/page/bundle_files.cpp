// Writes every file of the embedded bundle, decompressed as the program serves it, below a
// folder, so that a browser test can serve exactly those bytes.
// usage: e2e_bundle_files <out dir>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/bundle/embedded_asset.h"
#include "host/bundle/lookup/asset_provider.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out dir>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const mg::host::AssetProvider provider(mg::host::embedded_assets());
  for (const mg::host::EmbeddedAsset& asset : provider.table()) {
    auto served = provider.find(asset.path);
    if (!served || !*served) {
      std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(asset.path.size()), asset.path.data(),
                   served ? "not found" : served.error().c_str());
      return 1;
    }
    const std::filesystem::path file = root / std::filesystem::path(asset.path).relative_path();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>((*served)->bytes.data()),
              static_cast<std::streamsize>((*served)->bytes.size()));
    if (!out) {
      std::fprintf(stderr, "%s: cannot write\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
