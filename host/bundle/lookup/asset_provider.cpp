#include "host/bundle/lookup/asset_provider.h"

#include <brotli/decode.h>

#include <string>

#include "host/bundle/lookup/content_type.h"

namespace mg::host {
namespace {

Result<std::vector<std::uint8_t>> decompress(const EmbeddedAsset& asset) {
  std::vector<std::uint8_t> bytes(asset.size);
  std::size_t written = bytes.size();
  const BrotliDecoderResult result = BrotliDecoderDecompress(
      asset.brotli.size(), asset.brotli.data(), &written, bytes.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || written != asset.size) {
    return Error{"embedded file " + std::string(asset.path) + " does not decompress"};
  }
  return bytes;
}

}  // namespace

Result<std::optional<ServedAsset>> AssetProvider::find(std::string_view path) const {
  for (const EmbeddedAsset& asset : table_) {
    if (asset.path != path) continue;
    Result<std::vector<std::uint8_t>> bytes = decompress(asset);
    if (!bytes) return std::move(bytes).take_error();
    return std::optional<ServedAsset>(ServedAsset{content_type_for(path), std::move(*bytes)});
  }
  return std::optional<ServedAsset>();
}

}  // namespace mg::host
