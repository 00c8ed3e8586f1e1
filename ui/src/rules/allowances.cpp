/*
 * Reads the free attribute points and skill ranks for a grid's ranks from the catalogue's priority
 * table. row_for turns a rank into its table key through priority_key and looks up the row, so an
 * unassigned rank and a missing row both result in an allowance of 0.
 */
#include "src/rules/allowances.h"

#include <string>

namespace mg::ui {
namespace {

const PriorityRowData* row_for(PriorityRank rank, const PriorityTableData& table) {
  const std::optional<std::string_view> key = priority_key(rank);
  if (!key) return nullptr;
  // The key is copied into a std::string to search the string-keyed rows map.
  const auto found = table.rows.find(std::string(*key));
  return found == table.rows.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<std::string_view> priority_key(PriorityRank rank) {
  if (rank == PriorityRank::Unassigned) return std::nullopt;
  return enum_name(rank);
}

std::uint8_t attribute_allowance(const PriorityGrid& priorities, const PriorityTableData& table) {
  const PriorityRowData* row = row_for(priorities.attributes, table);
  return row ? row->attribute_points : 0;
}

std::uint8_t skill_allowance(const PriorityGrid& priorities, const PriorityTableData& table) {
  const PriorityRowData* row = row_for(priorities.skills, table);
  return row ? row->skill_points : 0;
}

}  // namespace mg::ui
