#pragma once
// The longest increasing subsequence: after keyed matching, the children whose old positions
// form it keep their places and only the others move.

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace mg::ui {

inline constexpr std::size_t kNoPosition = std::numeric_limits<std::size_t>::max();

// Marks one longest strictly increasing run of `positions`, skipping kNoPosition entries (which
// are never marked).
std::vector<bool> longest_increasing_run(std::span<const std::size_t> positions);

}  // namespace mg::ui
