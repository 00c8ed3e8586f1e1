#pragma once
// The customization page as a view of the record, the catalogue and the findings; its controls
// apply the store's operations.

#include "framework/vnode.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"
#include "src/record/character_store.h"

namespace mg::ui {

// `catalogue` may be null: then no points are free.
VNode customization_page(const CharacterState& character, const GameData* catalogue,
                         const Findings& findings, CharacterStore& store);

}  // namespace mg::ui
