#include "src/screens/wizard/step4/step4_customization.h"

#include "framework/hooks.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/screens/wizard/step4/customization_page.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"

namespace mg::ui {

VNode Step4Customization() {
  CharacterStore& store = character_store();
  const auto character = use_store<CharacterState>(store);
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  return customization_page(*character, catalogue.get(), findings, store);
}

}  // namespace mg::ui
