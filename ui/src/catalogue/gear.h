#pragma once
// The gear items by category.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mg::ui {

struct GearData {
  std::string id;
  std::string name;
  std::int32_t cost = 0;  // nuyen for one unit
  std::uint8_t availability = 0;
  bool restricted = false;
  bool forbidden = false;
  std::optional<float> essence_cost;  // absent for items that cost no essence
  std::string description;

  bool operator==(const GearData&) const = default;
};

struct GearCategory {
  std::string id;
  std::string name;
  std::vector<GearData> gear;

  bool operator==(const GearCategory&) const = default;
};

struct GearListData {
  std::vector<GearCategory> categories;

  bool operator==(const GearListData&) const = default;
};

}  // namespace mg::ui
