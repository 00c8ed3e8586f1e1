#include "src/screens/wizard/step2/step2_priorities.h"

#include "framework/hooks.h"
#include "src/screens/wizard/step2/magic_type_names.h"
#include "src/screens/wizard/step2/priorities_view.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"

namespace mg::ui {

VNode Step2Priorities() {
  CharacterStore& store = character_store();
  const auto character = use_store<CharacterState>(store);
  const SharedGameData catalogue = use_game_data();
  static const Callback<void(PriorityColumn, PriorityRank)> select_cell(
      [](PriorityColumn column, PriorityRank rank) {
        character_store().select_priority(column, rank);
      });
  const PrioritiesActions actions{
      .select_cell = select_cell,
      .choose_type =
          [&store](const Event& event) { store.set_magic_type(magic_type_from_str(event.value)); },
  };
  return priorities_view(character->priorities, catalogue ? &catalogue->priorities : nullptr,
                         actions);
}

}  // namespace mg::ui
