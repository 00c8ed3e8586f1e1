#pragma once
// The finishing page as a view of the record, the catalogue, the findings and the last export's
// failure. Its controls change the record through the character store's operations.

#include <memory>
#include <string>

#include "framework/vnode.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"

namespace mg::ui {

VNode finishing_page(std::shared_ptr<const CharacterState> character,
                     std::shared_ptr<const GameData> catalogue, const Findings& findings,
                     const std::string& export_error);

}  // namespace mg::ui
