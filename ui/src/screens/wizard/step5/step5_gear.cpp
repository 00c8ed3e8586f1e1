#include "src/screens/wizard/step5/step5_gear.h"

#include <string>

#include "framework/hooks.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/screens/wizard/step5/gear_listing.h"
#include "src/screens/wizard/step5/gear_page.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"

namespace mg::ui {

VNode Step5Gear() {
  CharacterStore& store = character_store();
  const auto character = use_store<CharacterState>(store);
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  auto category = use_state(std::string(kAllCategories));
  auto search = use_state(std::string());

  static const GearListData no_gear;
  return gear_page(
      {*character, catalogue ? catalogue->gear : no_gear, findings, category.value, search.value},
      {store, category.set, search.set});
}

}  // namespace mg::ui
