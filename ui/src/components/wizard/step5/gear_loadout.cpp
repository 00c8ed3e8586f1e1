/*
 * Renders the loadout section: a divider, then either a notice for an empty list or one row per
 * line followed by a total. Each row looks up its catalogue entry to flag availability over
 * kAvailabilityLimit, and its buttons change the store by the line's index. The total shown is the
 * gear_cost passed in, not a sum of the rows.
 */
#include "src/components/wizard/step5/gear_loadout.h"

#include <string>

#include "src/components/wizard/elements/step_elements.h"
#include "src/components/wizard/step5/gear_figures.h"
#include "src/components/wizard/step5/yen.h"
#include "src/rules/budget.h"
#include "src/rules/validation.h"

namespace mg::ui {
namespace {

VNode line_name(const GearItem& line, const GearListData& gear) {
  Children parts{text(line.name)};
  // An id missing from the catalogue gives a plain name with no advisory.
  const GearData* item = find_gear_by_id(line.gear_id, gear);
  if (item && item->availability > kAvailabilityLimit) {
    parts.push_back(h("span", {class_name("advisory-inline")},
                      "Avail " + std::to_string(static_cast<int>(item->availability)) + "!"));
  }
  return h("span", {class_name("loadout-item-name")}, std::move(parts));
}

// The handlers hold store by reference and keep the index from this render, so the store must
// outlive these nodes.
VNode loadout_row(const GearItem& line, std::size_t index, const GearListData& gear,
                  CharacterStore& store) {
  // The index is part of the key, so two lines of the same gear at positions 0 and 2 keep distinct
  // keys ending in -0 and -2.
  return h("div", {class_name("loadout-item"), key(line.gear_id + "-" + std::to_string(index))},
           {line_name(line, gear),
            h("span", {class_name("loadout-item-qty")}, "\u00D7 " + std::to_string(line.quantity)),
            h("span", {class_name("loadout-item-cost")}, yen(line_cost(line))),
            spinner_button("\u2212", line.quantity <= 1,
                           [&store, index] { store.decrease_gear_quantity(index); }),
            spinner_button("+", false, [&store, index] { store.increase_gear_quantity(index); }),
            remove_button([&store, index] { store.remove_gear(index); })});
}

}  // namespace

VNode gear_loadout(const std::vector<GearItem>& lines, const GearListData& gear,
                   std::int64_t gear_cost, CharacterStore& store) {
  Children body{section_divider("YOUR LOADOUT")};
  if (lines.empty()) {
    body.push_back(h("div", {class_name("gear-empty")}, "No gear added yet."));
  } else {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      body.push_back(loadout_row(lines[i], i, gear, store));
    }
    body.push_back(h("div", {class_name("loadout-total")}, "Total: " + yen(gear_cost)));
  }
  return h("div", {class_name("loadout")}, std::move(body));
}

}  // namespace mg::ui
