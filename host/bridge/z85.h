#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace mg::host {

// ZeroMQ's Z85 text form: every four bytes become five characters. Nothing when the byte count
// is not a multiple of four.
std::optional<std::string> z85_encode(std::span<const std::uint8_t> bytes);

}  // namespace mg::host
