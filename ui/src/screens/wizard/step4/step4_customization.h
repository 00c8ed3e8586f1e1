#pragma once
// The wizard's customization page: attributes, skills, specialisations and karma for nuyen.
// customization_page is the page as a view of the record, the catalogue and the findings, whose
// controls apply the store's operations; Step4Customization wires it to the stores.

#include "framework/vnode.h"
#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/elements/findings.h"

namespace mg::ui {

// `catalogue` may be null: then no points are free.
VNode customization_page(const CharacterState& character, const GameData* catalogue,
                         const Findings& findings, CharacterStore& store);

VNode Step4Customization();

}  // namespace mg::ui
