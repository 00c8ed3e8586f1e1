#pragma once
// The money figures of the gear page, worked out afresh on every render. They are exact sums
// held in 64 bits, so the over-budget test is the rule set's own and nothing wraps even for an
// imported record whose sums leave the 32-bit fields.

#include <cstdint>

#include "src/record/character_state.h"

namespace mg::ui {

struct GearFigures {
  std::int64_t cost = 0;    // quantity x unit cost over every line
  std::int64_t total = 0;   // the nuyen total
  bool over = false;        // cost above total; equal is within budget
  std::int64_t excess = 0;  // cost - total while over, else 0
};

GearFigures gear_figures(const CharacterState& character);

// quantity x unit cost of one line; always within 64 bits.
std::int64_t line_cost(const GearItem& line);

}  // namespace mg::ui
