#pragma once
// What one cell of the priority grid grants, as the cell writes it.

#include <string>

#include "src/catalogue/priority_table.h"
#include "src/record/character_enums.h"

namespace mg::ui {

// The metatype's display name: "human" "Human" ... "troll" "Troll"; any other id unchanged.
std::string metatype_display_name(const std::string& id);

// The grant text of `column` in the catalogue row `row`; empty when there is no row.
std::string grant_text(const PriorityRowData* row, PriorityColumn column);

}  // namespace mg::ui
