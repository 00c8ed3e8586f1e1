/*
 * Derives the customization page's budget figures. The priority allowances come from the catalogue
 * when there is one, the free points are each allowance less what the record has spent, and the
 * remaining karma is the total less what step4_karma_spent charges.
 */
#include "src/screens/wizard/step4/customization_figures.h"

#include <algorithm>

#include "src/record/budget.h"
#include "src/rules/allowances.h"
#include "src/rules/recorded_karma.h"

namespace mg::ui {
namespace {

std::int64_t skill_points_used(const SkillSet& skills) {
  std::int64_t used = 0;
  for (ActiveSkill skill : all_values<ActiveSkill>()) used += skills[skill].rank;
  return used;
}

// The result is never negative: an allowance of 24 with 30 used gives 0, and with 10 used gives
// 14.
std::int64_t free_points(std::uint8_t allowance, std::int64_t used) {
  return std::max<std::int64_t>(0, allowance - used);
}

}  // namespace

CustomizationFigures customization_figures(const CharacterState& character,
                                           const GameData* catalogue) {
  CustomizationFigures figures;
  if (catalogue) {
    figures.attribute_allowance = attribute_allowance(character.priorities, catalogue->priorities);
    figures.skill_allowance = skill_allowance(character.priorities, catalogue->priorities);
  }
  figures.attribute_points_free =
      free_points(figures.attribute_allowance, total_attributes_spent(character.attributes));
  figures.skill_points_free =
      free_points(figures.skill_allowance, skill_points_used(character.skills));
  figures.karma_remaining =
      std::int64_t{character.karma.total} - step4_karma_spent(character, catalogue);
  return figures;
}

}  // namespace mg::ui
