#pragma once
// The catalogue side of the gear page: the category and search bar, and the listed items, each
// with its availability badge, price and "+ Add".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/vnode.h"
#include "src/data/types/gear.h"

namespace mg::ui {

struct GearFilterBar {
  const GearListData& gear;
  const std::string& category;
  const std::string& search;
  std::function<void(std::string)> choose_category;
  std::function<void(std::string)> type_search;
};

VNode gear_filter_bar(const GearFilterBar& bar);

// What "+ Add" applies: the item's id, name and price.
using AddGear = std::function<void(const std::string&, const std::string&, std::int32_t)>;

// div.gear-catalog with one item per listed entry.
VNode gear_catalog(const std::vector<const GearData*>& listed, const AddGear& add);

}  // namespace mg::ui
