#include "src/screens/wizard/step5/gear_figures.h"

#include "src/record/exact_budget.h"
#include "src/record/width.h"

namespace mg::ui {

GearFigures gear_figures(const CharacterState& character) {
  const WideInt cost = exact_gear_cost(character.gear);
  GearFigures figures;
  figures.cost = clamp_to_width<std::int64_t>(cost);
  figures.total = character.nuyen.total;
  figures.over = cost > character.nuyen.total;
  if (figures.over) figures.excess = clamp_to_width<std::int64_t>(cost - character.nuyen.total);
  return figures;
}

std::int64_t line_cost(const GearItem& line) {
  return static_cast<std::int64_t>(line.quantity) * line.unit_cost;
}

}  // namespace mg::ui
