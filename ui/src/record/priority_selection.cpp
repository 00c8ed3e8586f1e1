/*
 * Keeps the five priority columns of a PriorityGrid as a permutation of A to E. Every accessor
 * reaches its member through the kColumns pointer-to-member table, so a PriorityColumn value is
 * simply an index into that table. apply_priority_selection uses column_with_rank, rank_for_column
 * and set_column_rank to swap ranks, which keeps each rank on at most one column. is_complete
 * checks the full permutation, and rank_to_nuyen maps the Resources rank to starting money.
 */
#include "src/record/priority_selection.h"

#include <array>
#include <cstddef>

#include "src/record/character_state.h"

namespace mg::ui {
namespace {

// The position of each member in this table is its PriorityColumn value, so this order and the
// enum's order must stay in step.
constexpr std::array<PriorityRank PriorityGrid::*, 5> kColumns{
    &PriorityGrid::metatype, &PriorityGrid::attributes, &PriorityGrid::skills,
    &PriorityGrid::magic_resonance, &PriorityGrid::resources};

}  // namespace

bool PriorityGrid::is_complete() const {
  std::array<bool, 5> used{};  // by A to E
  for (auto member : kColumns) {
    const PriorityRank rank = this->*member;
    // The grid is incomplete as soon as any column is Unassigned or any rank appears on a second
    // column.
    if (rank == PriorityRank::Unassigned) return false;
    bool& seen = used[static_cast<std::size_t>(rank)];
    if (seen) return false;
    seen = true;
  }
  return true;
}

std::optional<PriorityColumn> PriorityGrid::column_with_rank(PriorityRank rank) const {
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    if (this->*kColumns[i] == rank) return static_cast<PriorityColumn>(i);
  }
  return std::nullopt;
}

PriorityRank PriorityGrid::rank_for_column(PriorityColumn column) const {
  return this->*kColumns[static_cast<std::size_t>(column)];
}

void PriorityGrid::set_column_rank(PriorityColumn column, PriorityRank rank) {
  this->*kColumns[static_cast<std::size_t>(column)] = rank;
}

PriorityGrid apply_priority_selection(const PriorityGrid& grid, PriorityColumn column,
                                      PriorityRank rank) {
  // Both the current holder of `rank` and the column's old rank are read from the unchanged grid,
  // before anything is written.
  const std::optional<PriorityColumn> holder = grid.column_with_rank(rank);
  const PriorityRank previous = grid.rank_for_column(column);
  PriorityGrid next = grid;
  next.set_column_rank(column, rank);
  // Example: metatype A and attributes B, then choose A for attributes. Attributes becomes A and
  // metatype takes B. If the column already held the rank, the holder is the column itself and
  // nothing else moves.
  if (holder && *holder != column) next.set_column_rank(*holder, previous);
  return next;
}

std::int32_t rank_to_nuyen(PriorityRank rank) {
  switch (rank) {
    case PriorityRank::A:
      return 450000;
    case PriorityRank::B:
      return 275000;
    case PriorityRank::C:
      return 150000;
    case PriorityRank::D:
      return 50000;
    case PriorityRank::E:
      return 8000;
    case PriorityRank::Unassigned:
      break;
  }
  return 0;
}

}  // namespace mg::ui
