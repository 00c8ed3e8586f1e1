#pragma once
// The digests the packer derives from a file's bytes.

#include <cstdint>
#include <span>
#include <string>

namespace mg::host {

// A subresource-integrity value: "sha384-" and the Base64 text of the SHA-384 digest.
std::string integrity_of(std::span<const std::uint8_t> bytes);

// The 16 lower-case hexadecimal digits of a content-hash name, taken from the SHA-256 digest.
std::string content_digits_of(std::span<const std::uint8_t> bytes);

}  // namespace mg::host
