/*
 * Computes the packer's digests with GLib checksums, each owned by a unique_ptr that frees it when
 * the function returns.
 */
#include "host/bundle/packer/digests.h"

#include <glib.h>

#include <memory>

namespace mg::host {
namespace {

using Checksum = std::unique_ptr<GChecksum, decltype(&g_checksum_free)>;

Checksum checksum_of(GChecksumType type, std::span<const std::uint8_t> bytes) {
  Checksum checksum(g_checksum_new(type), &g_checksum_free);
  g_checksum_update(checksum.get(), bytes.data(), static_cast<gssize>(bytes.size()));
  return checksum;
}

}  // namespace

std::string integrity_of(std::span<const std::uint8_t> bytes) {
  Checksum checksum = checksum_of(G_CHECKSUM_SHA384, bytes);
  guint8 digest[48];
  // A SHA-384 digest is 48 bytes; length goes in as the buffer size and comes back as the digest
  // length given to Base64.
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum.get(), digest, &length);
  std::unique_ptr<gchar, decltype(&g_free)> text(g_base64_encode(digest, length), &g_free);
  return "sha384-" + std::string(text.get());
}

std::string content_digits_of(std::span<const std::uint8_t> bytes) {
  Checksum checksum = checksum_of(G_CHECKSUM_SHA256, bytes);
  // The checksum owns its 64-character hex string, so the first 16 characters are copied out
  // before the checksum is freed.
  return std::string(g_checksum_get_string(checksum.get()), 16);
}

}  // namespace mg::host
