/*
 * Compresses the whole buffer in one call into a buffer of Brotli's worst-case size, then trims it
 * to the bytes written.
 */
#include "host/bundle/packer/compress.h"

#include <brotli/encode.h>

namespace mg::host {

Result<std::vector<std::uint8_t>> brotli_compress(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()));
  std::size_t written = out.size();
  // A zero size bound is reported as a failure rather than passed to the encoder.
  if (out.empty() ||
      !BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             bytes.size(), bytes.data(), &written, out.data())) {
    return Error{"Brotli compression failed"};
  }
  out.resize(written);
  return out;
}

}  // namespace mg::host
