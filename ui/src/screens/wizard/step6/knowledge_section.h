#pragma once
// The knowledge and language skills of the finishing page: a divider, the free points (Logic,
// shown and never enforced), one row per entry and the button that adds one.

#include <memory>

#include "framework/vnode.h"
#include "src/record/character_state.h"

namespace mg::ui {

VNode knowledge_section(std::shared_ptr<const CharacterState> character);

}  // namespace mg::ui
