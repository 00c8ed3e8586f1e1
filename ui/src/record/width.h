#pragma once
// Arithmetic that never wraps: figures are summed in a wider type, then either tested against
// their field's width (to refuse a change) or clamped into it (to report a figure).

#include <concepts>
#include <cstdint>
#include <limits>

namespace mg::ui {

// Wide enough for any sum of products of a 32-bit quantity and a 32-bit cost.
__extension__ using WideInt = __int128;

template <std::integral T, class Wide>
constexpr bool fits_width(Wide value) {
  return value >= static_cast<Wide>(std::numeric_limits<T>::min()) &&
         value <= static_cast<Wide>(std::numeric_limits<T>::max());
}

template <std::integral T, class Wide>
constexpr T clamp_to_width(Wide value) {
  if (value < static_cast<Wide>(std::numeric_limits<T>::min())) {
    return std::numeric_limits<T>::min();
  }
  if (value > static_cast<Wide>(std::numeric_limits<T>::max())) {
    return std::numeric_limits<T>::max();
  }
  return static_cast<T>(value);
}

}  // namespace mg::ui
