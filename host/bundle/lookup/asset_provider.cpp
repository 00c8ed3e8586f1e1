/*
 * Serves embedded files by exact path and decompresses each entry at most once, into a slot
 * guarded by a once flag. find scans the table linearly and returns a view into the kept bytes.
 * decompress_in_background fills the slots ahead of time on its own thread. Both go through
 * kept_bytes, so whichever thread reaches an entry first decompresses it, and the others wait and
 * share the result, failure included.
 */
#include "host/bundle/lookup/asset_provider.h"

#include <brotli/decode.h>

#include <mutex>
#include <string>
#include <vector>

#include "host/bundle/lookup/content_type.h"

namespace mg::host {

// One entry's bytes, decompressed by whichever caller asks first.
struct AssetProvider::Kept {
  std::once_flag once;
  // Set inside call_once, so once the flag completes it always holds a value; a failure is kept
  // and returned to every later request.
  std::optional<Result<std::vector<std::uint8_t>>> bytes;
};

namespace {

Result<std::vector<std::uint8_t>> decompress(const EmbeddedAsset& asset) {
  std::vector<std::uint8_t> bytes(asset.size);
  // Written starts as the buffer's capacity and comes back as the decompressed length, so output
  // that differs from the recorded size fails.
  std::size_t written = bytes.size();
  const BrotliDecoderResult result =
      BrotliDecoderDecompress(asset.brotli.size(), asset.brotli.data(), &written, bytes.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || written != asset.size) {
    return Error{"embedded file " + std::string(asset.path) + " does not decompress"};
  }
  return bytes;
}

}  // namespace

// kept_ has one slot per table entry, matched by index.
AssetProvider::AssetProvider(std::span<const EmbeddedAsset> table)
    : table_(table), kept_(std::make_unique<Kept[]>(table.size())) {}

AssetProvider::AssetProvider(AssetProvider&&) noexcept = default;
AssetProvider::~AssetProvider() = default;

Result<std::optional<ServedAsset>> AssetProvider::find(std::string_view path) const {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const EmbeddedAsset& asset = table_[i];
    if (asset.path != path) continue;
    const Result<std::vector<std::uint8_t>>& bytes = kept_bytes(kept_[i], asset);
    if (!bytes) return Error{bytes.error()};
    return std::optional<ServedAsset>(ServedAsset{content_type_for(path), bytes.value()});
  }
  return std::optional<ServedAsset>();
}

const Result<std::vector<std::uint8_t>>& AssetProvider::kept_bytes(Kept& kept,
                                                                   const EmbeddedAsset& asset) {
  std::call_once(kept.once, [&] { kept.bytes = decompress(asset); });
  return *kept.bytes;
}

void AssetProvider::decompress_in_background() const {
  // Only the first call starts a thread: a jthread stays joinable until it is joined, which the
  // destructor does.
  if (warming_.joinable()) return;
  // The thread holds the table and the kept entries, not the provider, which may move meanwhile.
  warming_ = std::jthread([table = table_, kept = kept_.get()](std::stop_token stop) {
    // The stop token is checked between entries, so destruction waits for at most the entry in
    // progress.
    for (std::size_t i = 0; i < table.size() && !stop.stop_requested(); ++i) {
      (void)kept_bytes(kept[i], table[i]);  // a failure is answered to the request that meets it
    }
  });
}

}  // namespace mg::host
