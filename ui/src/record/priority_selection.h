#pragma once
// Choosing a priority for a column, and the starting nuyen each Resources priority grants.

#include <cstdint>

#include "src/record/character_state.h"

namespace mg::ui {

// The grid with `column` at `rank`; a column that held the rank before takes the column's
// previous rank (Unassigned when it had none). magic_type is kept.
PriorityGrid apply_priority_selection(const PriorityGrid& grid, PriorityColumn column,
                                      PriorityRank rank);

// A 450000, B 275000, C 150000, D 50000, E 8000, Unassigned 0.
std::int32_t rank_to_nuyen(PriorityRank rank);

}  // namespace mg::ui
