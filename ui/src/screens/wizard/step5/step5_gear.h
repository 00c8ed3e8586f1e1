#pragma once
// The wizard's gear page: the catalogue by category and the loadout against the budget.
// gear_page is the page as a function of what it shows: the record, the catalogue's gear, the
// findings and the page's own category and search; Step5Gear wires it to the stores.

#include <functional>
#include <string>

#include "framework/vnode.h"
#include "src/catalogue/gear.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/elements/findings.h"

namespace mg::ui {

struct GearPage {
  const CharacterState& character;
  const GearListData& gear;  // empty without a catalogue
  const Findings& findings;
  const std::string& category;
  const std::string& search;
};

struct GearPageActions {
  CharacterStore& store;
  std::function<void(std::string)> choose_category;
  std::function<void(std::string)> type_search;
};

VNode gear_page(const GearPage& page, const GearPageActions& actions);

VNode Step5Gear();

}  // namespace mg::ui
