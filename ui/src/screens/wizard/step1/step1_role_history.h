#pragma once
// The wizard's first page: name, archetype, metatype, gender, history and table comfort.
// role_history_view is the page as a pure view of the record's descriptive part: every control
// shows the record's value and applies its operation of `store` with the control's current
// value; Step1RoleHistory wires it to the character store.

#include "framework/vnode.h"
#include "src/record/character_store.h"

namespace mg::ui {

VNode role_history_view(const CharacterMeta& meta, CharacterStore& store);

VNode Step1RoleHistory();

}  // namespace mg::ui
