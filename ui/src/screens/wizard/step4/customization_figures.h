#pragma once
// The budget figures the customization page shows, recomputed from the record and the catalogue
// on every render.

#include <cstdint>

#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"

namespace mg::ui {

struct CustomizationFigures {
  std::uint8_t attribute_allowance = 0;  // free points of the Attributes priority
  std::int64_t attribute_points_free = 0;
  std::uint8_t skill_allowance = 0;  // free ranks of the Skills priority
  std::int64_t skill_points_free = 0;
  std::int64_t karma_remaining = 0;  // karma total minus karma spent here; may be negative

  bool over_budget() const { return karma_remaining < 0; }
};

// Without a catalogue both allowances are 0, so every point is priced in karma.
CustomizationFigures customization_figures(const CharacterState& character,
                                           const GameData* catalogue);

}  // namespace mg::ui
