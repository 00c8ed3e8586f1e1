/*
 * Maps a gear item's availability and flags to a badge; an item both forbidden and restricted gets
 * only the forbidden class and the "F" suffix.
 */
#include "src/screens/wizard/step5/availability_badge.h"

namespace mg::ui {

AvailabilityBadge availability_badge(const GearData& item) {
  const std::string figure = "Avail " + std::to_string(static_cast<int>(item.availability));
  if (item.forbidden) return {"gear-avail forbidden", figure + "F"};
  if (item.restricted) return {"gear-avail restricted", figure + "R"};
  return {"gear-avail", figure};
}

}  // namespace mg::ui
