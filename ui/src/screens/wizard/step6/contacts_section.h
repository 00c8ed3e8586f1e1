#pragma once
// The contacts of the finishing page: a divider, the contact budget (Charisma x 6, shown and
// never enforced), one row per contact and the button that adds one.

#include <memory>

#include "framework/vnode.h"
#include "src/record/character_state.h"

namespace mg::ui {

VNode contacts_section(std::shared_ptr<const CharacterState> character);

}  // namespace mg::ui
