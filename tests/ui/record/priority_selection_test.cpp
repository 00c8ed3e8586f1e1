/*
 * Pins the priority grid helpers. It covers completeness, lookups by rank and by column, the swap
 * a selection performs, the Resources nuyen table, and the capped attribute value.
 */
#include "src/record/priority_selection.h"

#include <gtest/gtest.h>

#include "src/record/character_state.h"

namespace mg::ui {
namespace {

using R = PriorityRank;
using C = PriorityColumn;

// Builds a grid in column order with magic type Adept, so tests can check that selections carry
// the magic type through.
PriorityGrid grid(R metatype, R attributes, R skills, R magic, R resources) {
  return {metatype, attributes, skills, magic, resources, MagicResonanceType::Adept};
}

// A grid is complete only when each of A to E appears exactly once; a missing rank or a doubled
// one fails.
TEST(PriorityGrid, CompleteOnlyWithEachRankOnce) {
  EXPECT_TRUE(grid(R::A, R::B, R::C, R::D, R::E).is_complete());
  EXPECT_TRUE(grid(R::E, R::D, R::C, R::B, R::A).is_complete());
  EXPECT_FALSE(PriorityGrid{}.is_complete());
  EXPECT_FALSE(grid(R::A, R::B, R::C, R::D, R::Unassigned).is_complete());
  EXPECT_FALSE(grid(R::A, R::A, R::C, R::D, R::E).is_complete());
}

// Rank C is held by both Metatype and Skills; the lookup returns Metatype, the first in column
// order. A rank no column holds gives nullopt.
TEST(PriorityGrid, ColumnLookupsFollowColumnOrder) {
  PriorityGrid g = grid(R::C, R::A, R::C, R::Unassigned, R::B);
  EXPECT_EQ(g.column_with_rank(R::C), C::Metatype);
  EXPECT_EQ(g.column_with_rank(R::B), C::Resources);
  EXPECT_EQ(g.column_with_rank(R::E), std::nullopt);
  EXPECT_EQ(g.rank_for_column(C::Attributes), R::A);
  g.set_column_rank(C::MagicResonance, R::D);
  EXPECT_EQ(g, grid(R::C, R::A, R::C, R::D, R::B));
}

TEST(PriorityGrid, SelectionSwapsWithTheFormerHolder) {
  const PriorityGrid start = grid(R::Unassigned, R::A, R::C, R::Unassigned, R::Unassigned);
  // Skills takes A from Attributes, which gets Skills' former C.
  EXPECT_EQ(apply_priority_selection(start, C::Skills, R::A),
            grid(R::Unassigned, R::C, R::A, R::Unassigned, R::Unassigned));
  // A column that held nothing hands Unassigned to the former holder.
  EXPECT_EQ(apply_priority_selection(start, C::Resources, R::A),
            grid(R::Unassigned, R::Unassigned, R::C, R::Unassigned, R::A));
  // Choosing the rank a column already holds changes nothing.
  EXPECT_EQ(apply_priority_selection(start, C::Attributes, R::A), start);
  // A selection changes ranks only; the grid's magic type passes through unchanged.
  EXPECT_EQ(apply_priority_selection(start, C::Metatype, R::B).magic_type,
            MagicResonanceType::Adept);
}

TEST(PriorityGrid, ResourcesNuyenTable) {
  EXPECT_EQ(rank_to_nuyen(R::A), 450000);
  EXPECT_EQ(rank_to_nuyen(R::B), 275000);
  EXPECT_EQ(rank_to_nuyen(R::C), 150000);
  EXPECT_EQ(rank_to_nuyen(R::D), 50000);
  EXPECT_EQ(rank_to_nuyen(R::E), 8000);
  EXPECT_EQ(rank_to_nuyen(R::Unassigned), 0);
}

// The value is base plus points, capped at 255: 3 + 2 = 5, while 6 + 249 and 6 + 250 both give
// 255.
TEST(AttributeValue, ValueIsBasePlusPointsStoppingAt255) {
  EXPECT_EQ((AttributeValue{3, 2}.value()), 5);
  EXPECT_EQ((AttributeValue{6, 249}.value()), 255);
  EXPECT_EQ((AttributeValue{6, 250}.value()), 255);
  EXPECT_EQ((AttributeValue{255, 255}.value()), 255);
}

}  // namespace
}  // namespace mg::ui
