#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/result.h"

namespace mg::host {

// Brotli at its highest quality: the packer runs once per build, the program reads many times.
Result<std::vector<std::uint8_t>> brotli_compress(std::span<const std::uint8_t> bytes);

}  // namespace mg::host
