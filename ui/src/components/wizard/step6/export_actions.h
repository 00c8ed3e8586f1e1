#pragma once
// The finishing page's actions: "Complete" leaves the wizard for the library; the two exports
// start their host call with the record and catalogue of this render and change nothing.

#include <memory>

#include "framework/vnode.h"
#include "src/data/types/game_data.h"
#include "src/store/character/character_state.h"

namespace mg::ui {

VNode export_actions(std::shared_ptr<const CharacterState> character,
                     std::shared_ptr<const GameData> catalogue);

}  // namespace mg::ui
