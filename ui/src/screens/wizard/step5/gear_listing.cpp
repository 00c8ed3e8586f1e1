/*
 * Filters the catalogue for the gear page. The returned pointers point into `gear` and stay valid
 * only while it lives.
 */
#include "src/screens/wizard/step5/gear_listing.h"

#include "src/screens/wizard/elements/search.h"

namespace mg::ui {

std::vector<const GearData*> listed_gear(const GearListData& gear, std::string_view category,
                                         std::string_view search) {
  const SearchFilter filter(search);
  std::vector<const GearData*> listed;
  for (const GearCategory& group : gear.categories) {
    if (category != kAllCategories && group.id != category) continue;
    for (const GearData& item : group.gear) {
      if (filter.passes(item.name)) listed.push_back(&item);
    }
  }
  return listed;
}

}  // namespace mg::ui
