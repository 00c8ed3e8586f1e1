#pragma once
// The finishing page's actions: "Complete" leaves the wizard for the library; the two exports
// start their host call with the record and catalogue of this render and change nothing but the
// page's export failure, which is shown below the buttons as a card shows its own and goes away
// when an export is tried again.

#include <memory>
#include <string>

#include "framework/store.h"
#include "framework/vnode.h"
#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"

namespace mg::ui {

// The page's last export failure in plain words, empty when there is none.
Store<std::string>& export_failure_store();

// `error` is the last export's failure in plain words; empty when there is none.
VNode export_actions(std::shared_ptr<const CharacterState> character,
                     std::shared_ptr<const GameData> catalogue, const std::string& error);

}  // namespace mg::ui
