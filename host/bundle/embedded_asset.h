#pragma once
// One file of the front-end bundle as the program carries it: the request path it answers and its
// bytes compressed with Brotli.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace mg::host {

struct EmbeddedAsset {
  std::string_view path;  // absolute from the origin's root, e.g. "/index.html"
  std::span<const std::uint8_t> brotli;
  std::size_t size;  // of the decompressed file
};

// The table the bundle packer generated at build time.
std::span<const EmbeddedAsset> embedded_assets();

}  // namespace mg::host
