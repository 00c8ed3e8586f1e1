#pragma once
// Reads the text of one game-data file into its record. The rules are the catalogue's own: an
// object or a positional array per record, unknown keys skipped, a repeated key refused, integers
// only from integer literals in range, and the first problem ends the read with a description
// that carries its line and column.

#include <string_view>

#include "common/result.h"
#include "src/catalogue/game_data.h"

namespace mg::ui {

// Defined for PriorityTableData, MetatypeListData, SkillListData, QualityListData and
// GearListData.
template <class Record>
Result<Record> read_catalogue(std::string_view text);

}  // namespace mg::ui
