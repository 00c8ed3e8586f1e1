#pragma once
// The wizard's last page: derived figures, contacts, knowledge, summary and the exports.
// finishing_page is the page as a view of the record, the catalogue, the findings and the last
// export's failure, whose controls change the record through the character store's operations;
// Step6Finishing wires it to the stores.

#include <memory>
#include <string>

#include "framework/vnode.h"
#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"
#include "src/screens/wizard/elements/findings.h"

namespace mg::ui {

VNode finishing_page(std::shared_ptr<const CharacterState> character,
                     std::shared_ptr<const GameData> catalogue, const Findings& findings,
                     const std::string& export_error);

VNode Step6Finishing();

}  // namespace mg::ui
