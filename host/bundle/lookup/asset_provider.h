#pragma once
// Answers the web view's requests to the application's origin from the embedded table: exactly
// the path asked for, never a file on disk.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/bundle/embedded_asset.h"
#include "common/result.h"

namespace mg::host {

struct ServedAsset {
  std::string_view content_type;
  std::vector<std::uint8_t> bytes;  // decompressed
};

class AssetProvider {
 public:
  explicit AssetProvider(std::span<const EmbeddedAsset> table) : table_(table) {}

  // The file whose path equals `path` byte for byte, or nothing when the table has no such path.
  // Fails only when an entry's bytes do not decompress to their recorded size.
  Result<std::optional<ServedAsset>> find(std::string_view path) const;

  std::span<const EmbeddedAsset> table() const { return table_; }

 private:
  std::span<const EmbeddedAsset> table_;
};

}  // namespace mg::host
