/*
 * Computes the gear page's money figures from the record's exact wide cost sum and narrows them
 * only for display. It also filters catalogue items for listing and gives each one its badge.
 */
#include "src/screens/wizard/step5/gear_figures.h"

#include "src/record/exact_budget.h"
#include "src/record/width.h"
#include "src/screens/wizard/elements/search.h"

namespace mg::ui {

GearFigures gear_figures(const CharacterState& character) {
  const WideInt cost = exact_gear_cost(character.gear);
  GearFigures figures;
  figures.cost = clamp_to_width<std::int64_t>(cost);
  figures.total = character.nuyen.total;
  // The test runs on the wide sum before clamping: a cost of 12000 against 10000 is over with an
  // excess of 2000, while equal sums are not over and leave the excess at 0.
  figures.over = cost > character.nuyen.total;
  if (figures.over) figures.excess = clamp_to_width<std::int64_t>(cost - character.nuyen.total);
  return figures;
}

std::int64_t line_cost(const GearItem& line) {
  // The quantity is widened before multiplying, so the product is taken in 64 bits.
  return static_cast<std::int64_t>(line.quantity) * line.unit_cost;
}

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

AvailabilityBadge availability_badge(const GearData& item) {
  const std::string figure = "Avail " + std::to_string(static_cast<int>(item.availability));
  if (item.forbidden) return {"gear-avail forbidden", figure + "F"};
  if (item.restricted) return {"gear-avail restricted", figure + "R"};
  return {"gear-avail", figure};
}

}  // namespace mg::ui
