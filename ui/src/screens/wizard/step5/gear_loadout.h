#pragma once
// The loadout side of the gear page: one row per bought line, in record order, with its
// quantity buttons and removal, then the total.

#include <vector>

#include "framework/vnode.h"
#include "src/catalogue/gear.h"
#include "src/record/character_store.h"

namespace mg::ui {

// div.loadout; each row shows the line's stored name and price, and the catalogue only lends
// the availability mark. The buttons apply the store's gear operations to `store`.
VNode gear_loadout(const std::vector<GearItem>& lines, const GearListData& gear,
                   std::int64_t gear_cost, CharacterStore& store);

}  // namespace mg::ui
