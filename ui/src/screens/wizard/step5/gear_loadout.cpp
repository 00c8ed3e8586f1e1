/*
 * Renders the loadout. gear_loadout walks the record's lines in order and wraps each one in a
 * memoized LoadoutItem, whose props hold a copy of the line, its index, the catalogue's
 * availability mark and the store. Every button passes that index to the store, so a click acts on
 * whatever line sits at that position.
 */
#include "src/screens/wizard/step5/gear_loadout.h"

#include <optional>
#include <string>

#include "framework/component.h"
#include "src/record/budget.h"
#include "src/rules/validation.h"
#include "src/screens/wizard/elements/money.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step5/gear_figures.h"

namespace mg::ui {
namespace {

// One line of the loadout with what its row shows of the catalogue: the item's availability
// when it is above the limit.
struct LoadoutRow {
  GearItem line;
  std::size_t index;
  // Set only when the catalogue knows the item and its availability exceeds kAvailabilityLimit.
  std::optional<int> high_availability;
  CharacterStore* store;
  bool operator==(const LoadoutRow&) const = default;
};

VNode line_name(const LoadoutRow& row) {
  Children parts;
  parts.push_back(text(row.line.name));
  if (row.high_availability) {
    parts.push_back(h("span", {class_name("advisory-inline")},
                      "Avail " + std::to_string(*row.high_availability) + "!"));
  }
  return h("span", {class_name("loadout-item-name")}, std::move(parts));
}

// Rendered again only when its line, place or availability changes.
VNode LoadoutItem(const LoadoutRow& row) {
  const GearItem& line = row.line;
  CharacterStore* store = row.store;
  const std::size_t index = row.index;
  const std::string name = row_name(line.name, "line " + std::to_string(index + 1));
  // The minus button is disabled at quantity 1, so lowering stops there and taking a line out goes
  // through the remove button.
  return h("div", {class_name("loadout-item")},
           {line_name(row),
            h("span", {class_name("loadout-item-qty")}, "\u00D7 " + std::to_string(line.quantity)),
            h("span", {class_name("loadout-item-cost")}, yen(line_cost(line))),
            spinner_button("\u2212", "Lower quantity of " + name, line.quantity <= 1,
                           [store, index] { store->decrease_gear_quantity(index); }),
            spinner_button("+", "Raise quantity of " + name, false,
                           [store, index] { store->increase_gear_quantity(index); }),
            remove_button([store, index] { store->remove_gear(index); })});
}

std::optional<int> high_availability(const GearItem& line, const GearListData& gear) {
  const GearData* item = find_gear_by_id(line.gear_id, gear);
  // An id missing from the catalogue, or an availability equal to the limit, gives no mark.
  if (item && item->availability > kAvailabilityLimit) return static_cast<int>(item->availability);
  return std::nullopt;
}

}  // namespace

VNode gear_loadout(const std::vector<GearItem>& lines, const GearListData& gear,
                   std::int64_t gear_cost, CharacterStore& store) {
  Children body{section_divider("YOUR LOADOUT")};
  // An empty loadout shows the notice and no total line.
  if (lines.empty()) {
    body.push_back(h("div", {class_name("gear-empty")}, "No gear added yet."));
  } else {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const GearItem& line = lines[i];
      // The key joins the id and the position, so two lines of the same item get distinct keys,
      // and removing a line re-keys every row after it.
      body.push_back(memo(LoadoutItem, LoadoutRow{line, i, high_availability(line, gear), &store},
                          line.gear_id + "-" + std::to_string(i)));
    }
    body.push_back(h("div", {class_name("loadout-total")}, "Total: " + yen(gear_cost)));
  }
  return h("div", {class_name("loadout")}, std::move(body));
}

}  // namespace mg::ui
