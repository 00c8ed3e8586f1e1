#pragma once
// The derived statistics of the finishing page: a divider and six label/value pairs.

#include "framework/vnode.h"
#include "src/record/character_state.h"

namespace mg::ui {

VNode derived_stats_section(const CharacterState& character);

}  // namespace mg::ui
