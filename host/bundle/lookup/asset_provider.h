#pragma once
// Answers the web view's requests to the application's origin from the embedded table: exactly
// the path asked for, never a file on disk. Each file is decompressed once and kept, so a
// request costs no Brotli work after the first, and the answer can hand out the kept bytes
// without copying them.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "common/result.h"
#include "host/bundle/embedded_asset.h"

namespace mg::host {

struct ServedAsset {
  std::string_view content_type;
  std::span<const std::uint8_t> bytes;  // decompressed; lives as long as the provider
};

class AssetProvider {
 public:
  explicit AssetProvider(std::span<const EmbeddedAsset> table);
  AssetProvider(AssetProvider&&) noexcept;
  AssetProvider& operator=(AssetProvider&&) = delete;
  ~AssetProvider();

  // The file whose path equals `path` byte for byte, or nothing when the table has no such path.
  // Fails only when an entry's bytes do not decompress to their recorded size. Safe to call from
  // several threads at once.
  Result<std::optional<ServedAsset>> find(std::string_view path) const;

  // Decompresses every file on a thread of its own, so the first requests find them ready while
  // the web view is still starting; the provider waits for that thread when it ends.
  void decompress_in_background() const;

  std::span<const EmbeddedAsset> table() const { return table_; }

 private:
  struct Kept;
  static const Result<std::vector<std::uint8_t>>& kept_bytes(Kept& kept,
                                                             const EmbeddedAsset& asset);

  std::span<const EmbeddedAsset> table_;
  std::unique_ptr<Kept[]> kept_;  // one per table entry
  mutable std::jthread warming_;  // last, so it is joined before the kept bytes go
};

}  // namespace mg::host
