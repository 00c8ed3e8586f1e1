#include "src/screens/wizard/step6/step6_finishing.h"

#include <memory>

#include "framework/hooks.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/screens/wizard/step6/finishing_page.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"
#include "src/library/library_state.h"

namespace mg::ui {
namespace {

// The wizard is shown only below a loaded catalogue; should it ever be missing, the summary
// finds no quality names and the exports carry an empty catalogue.
const SharedGameData& empty_catalogue() {
  static const SharedGameData none = std::make_shared<const GameData>();
  return none;
}

}  // namespace

VNode Step6Finishing() {
  const std::shared_ptr<const CharacterState> character = use_store(character_store());
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  const auto library = use_store(library_store());
  // A failure of an earlier visit is not this visit's.
  use_mount_effect([] { library_store().set_finishing_error(""); });
  return finishing_page(character, catalogue ? catalogue : empty_catalogue(), findings,
                        library->finishing_error);
}

}  // namespace mg::ui
