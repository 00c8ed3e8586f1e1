#include "framework/increasing_run.h"

#include <algorithm>

namespace mg::ui {

// Patience sorting: `tails[k]` is the index ending the best run of length k + 1 found so far,
// and each index remembers its predecessor in that run.
std::vector<bool> longest_increasing_run(std::span<const std::size_t> positions) {
  std::vector<bool> in_run(positions.size(), false);
  std::vector<std::size_t> tails;
  std::vector<std::size_t> previous(positions.size(), kNoPosition);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (positions[i] == kNoPosition) continue;
    auto at =
        std::lower_bound(tails.begin(), tails.end(), positions[i],
                         [&](std::size_t index, std::size_t p) { return positions[index] < p; });
    if (at != tails.begin()) previous[i] = *(at - 1);
    if (at == tails.end()) {
      tails.push_back(i);
    } else {
      *at = i;
    }
  }
  for (std::size_t i = tails.empty() ? kNoPosition : tails.back(); i != kNoPosition;
       i = previous[i]) {
    in_run[i] = true;
  }
  return in_run;
}

}  // namespace mg::ui
