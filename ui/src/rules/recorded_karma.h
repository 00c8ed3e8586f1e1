#pragma once
// The karma spent that the record carries: the figure the customization step counts (its karma
// bar's), so that the finishing page, the stored file, the sheet and the Foundry actor agree
// with that step. The store does not keep the field up to date, since it holds no catalogue:
// the record is given it where it leaves the page and where the figure is shown.

#include <cstdint>

#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"

namespace mg::ui {

// total_karma_spent_in_step4 with the allowances of the record's priorities; without a
// catalogue both allowances are 0, so every point is priced in karma.
std::int32_t step4_karma_spent(const CharacterState& character, const GameData* catalogue);

// The record with that figure as its `karma.spent`.
CharacterState with_recorded_karma(CharacterState character, const GameData* catalogue);

}  // namespace mg::ui
