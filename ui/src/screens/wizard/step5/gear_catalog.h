#pragma once
// The catalogue side of the gear page: the category and search bar, and the listed items, each
// with its availability badge, price and "+ Add".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/vnode.h"
#include "src/catalogue/gear.h"
#include "src/record/character_store.h"

namespace mg::ui {

struct GearFilterBar {
  const GearListData& gear;
  const std::string& category;
  const std::string& search;
  std::function<void(std::string)> choose_category;
  std::function<void(std::string)> type_search;
};

VNode gear_filter_bar(const GearFilterBar& bar);

// div.gear-catalog with one item per listed entry; "+ Add" adds the item's id, name and price
// to `store`. An item is rendered again only when its entry changes, so an edit of the loadout
// or a new search rebuilds none of the items that stay listed.
VNode gear_catalog(const std::vector<const GearData*>& listed, CharacterStore& store);

}  // namespace mg::ui
