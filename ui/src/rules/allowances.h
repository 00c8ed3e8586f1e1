#pragma once
// The free attribute points and skill ranks, from the catalogue's priority table.

#include <cstdint>
#include <optional>
#include <string_view>

#include "src/catalogue/priority_table.h"
#include "src/record/character_state.h"

namespace mg::ui {

// "A" to "E"; none for Unassigned.
std::optional<std::string_view> priority_key(PriorityRank rank);

// The attribute_points, respectively skill_points, of the row for the grid's Attributes,
// respectively Skills, rank; 0 when the rank is Unassigned or the table has no such row.
std::uint8_t attribute_allowance(const PriorityGrid& priorities, const PriorityTableData& table);
std::uint8_t skill_allowance(const PriorityGrid& priorities, const PriorityTableData& table);

}  // namespace mg::ui
