/*
 * Encodes bytes four at a time: each group is read as a big-endian 32-bit number and written as
 * five base-85 digits, most significant first.
 */
#include "host/bridge/z85.h"

#include <string_view>

namespace mg::host {

std::optional<std::string> z85_encode(std::span<const std::uint8_t> bytes) {
  static constexpr std::string_view kAlphabet =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
  // An empty span passes and yields an empty string.
  if (bytes.size() % 4 != 0) return std::nullopt;
  std::string text;
  text.reserve(bytes.size() / 4 * 5);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::uint32_t value = (std::uint32_t{bytes[i]} << 24) | (std::uint32_t{bytes[i + 1]} << 16) |
                          (std::uint32_t{bytes[i + 2]} << 8) | std::uint32_t{bytes[i + 3]};
    char group[5];
    // Filling from the right puts the most significant digit first; 85^5 exceeds 2^32, so five
    // digits always hold the value.
    for (int k = 4; k >= 0; --k) {
      group[k] = kAlphabet[value % 85];
      value /= 85;
    }
    text.append(group, 5);
  }
  return text;
}

}  // namespace mg::host
