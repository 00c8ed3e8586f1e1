#pragma once
// The role and history page as a pure view of the record's descriptive part: every control shows
// the record's value and applies its operation of `store` with the control's current value.

#include "framework/vnode.h"
#include "src/record/character_store.h"

namespace mg::ui {

VNode role_history_view(const CharacterMeta& meta, CharacterStore& store);

}  // namespace mg::ui
