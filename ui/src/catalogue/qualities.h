#pragma once
// The positive and negative qualities.

#include <cstdint>
#include <string>
#include <vector>

namespace mg::ui {

struct QualityData {
  std::string id;
  std::string name;
  std::string type;  // "positive" or "negative"; any other text is kept as read
  std::int32_t karma_cost =
      0;  // positive for both kinds: a negative quality's cost is karma gained
  std::string description;
  bool has_levels = false;
  std::uint8_t max_level = 0;  // 1 for qualities without levels

  bool operator==(const QualityData&) const = default;
};

struct QualityListData {
  std::vector<QualityData> qualities;

  bool operator==(const QualityListData&) const = default;
};

}  // namespace mg::ui
