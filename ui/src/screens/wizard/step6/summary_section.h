#pragma once
// The character summary of the finishing page: name, metatype and archetype, priorities, karma
// and nuyen, and the qualities.

#include <string>
#include <vector>

#include "framework/vnode.h"
#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"

namespace mg::ui {

// "A: {}, B: {}, C: {}, D: {}, E: {}", each the column label of that rank in straight double
// quotation marks.
std::string priorities_text(const PriorityGrid& priorities);

// The catalogue names of the selections, in the record's order, joined with ", "; selections
// the catalogue lacks are left out. "—" when there are no selections at all.
std::string qualities_text(const std::vector<QualitySelection>& selections,
                           const QualityListData& catalogue);

VNode summary_section(const CharacterState& character, const GameData& catalogue);

}  // namespace mg::ui
