/*
 * Step 4 gathers the record, the catalogue and the findings, and hands them with the store to
 * customization_page.
 */
#include "src/components/wizard/step4/step4_customization.h"

#include "framework/hooks.h"
#include "src/components/wizard/elements/findings.h"
#include "src/components/wizard/step4/customization_page.h"
#include "src/data/loader/game_data_provider.h"
#include "src/store/character/character_store.h"

namespace mg::ui {

VNode Step4Customization() {
  CharacterStore& store = character_store();
  const auto character = use_store<CharacterState>(store);
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  // catalogue.get() is null before the catalogue loads. The shared pointer keeps it alive through
  // this render.
  return customization_page(*character, catalogue.get(), findings, store);
}

}  // namespace mg::ui
