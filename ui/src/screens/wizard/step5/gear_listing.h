#pragma once
// Which catalogue items the gear page lists for its category and search.

#include <string_view>
#include <vector>

#include "src/catalogue/gear.h"

namespace mg::ui {

// The category that lists every category.
inline constexpr std::string_view kAllCategories = "all";

// In file order, category after category: the items of every category the choice selects (all
// of them for "all", else the one with that id) whose name passes the search.
std::vector<const GearData*> listed_gear(const GearListData& gear, std::string_view category,
                                         std::string_view search);

}  // namespace mg::ui
