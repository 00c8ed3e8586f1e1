/*
 * Turns the exact, unclamped budget sums into the fixed-width figures the callers use: every
 * figure is computed in full first and narrowed with clamp_to_width only at the end, while
 * find_gear_by_id searches the gear catalogue.
 */
#include "src/record/budget.h"

#include <algorithm>

#include "src/record/exact_budget.h"

namespace mg::ui {

std::int32_t karma_spent_on_positive(const std::vector<QualitySelection>& selections,
                                     const QualityListData& qualities) {
  return clamp_to_width<std::int32_t>(exact_quality_karma(selections, qualities, "positive"));
}

std::int32_t karma_gained_from_negative(const std::vector<QualitySelection>& selections,
                                        const QualityListData& qualities) {
  return clamp_to_width<std::int32_t>(exact_quality_karma(selections, qualities, "negative"));
}

std::int32_t net_karma_bonus(const std::vector<QualitySelection>& selections,
                             const QualityListData& qualities) {
  // The difference is taken between the two exact sums and clamped once, so it is not a difference
  // of two figures already clamped; the selections are scanned twice, once for each type.
  return clamp_to_width<std::int32_t>(exact_quality_karma(selections, qualities, "negative") -
                                      exact_quality_karma(selections, qualities, "positive"));
}

std::uint8_t total_attributes_spent(const Attributes& attributes) {
  return clamp_to_width<std::uint8_t>(exact_attribute_points(attributes));
}

std::int32_t karma_spent_on_attributes(const Attributes& attributes, std::uint8_t allowance) {
  return clamp_to_width<std::int32_t>(exact_karma_on_attributes(attributes, allowance));
}

std::int32_t karma_spent_on_skills(const SkillSet& skills, std::uint8_t allowance) {
  return clamp_to_width<std::int32_t>(exact_karma_on_skills(skills, allowance));
}

std::int32_t total_karma_spent_in_step4(const CharacterState& character,
                                        std::uint8_t attribute_allowance,
                                        std::uint8_t skill_allowance) {
  return clamp_to_width<std::int32_t>(
      exact_karma_in_step4(character, attribute_allowance, skill_allowance));
}

std::int32_t total_gear_cost(const std::vector<GearItem>& lines) {
  return clamp_to_width<std::int32_t>(exact_gear_cost(lines));
}

// A linear scan over every category; the pointer returned points into gear and is valid only while
// that catalogue lives unchanged.
const GearData* find_gear_by_id(std::string_view gear_id, const GearListData& gear) {
  for (const GearCategory& category : gear.categories) {
    for (const GearData& item : category.gear) {
      if (item.id == gear_id) return &item;
    }
  }
  return nullptr;
}

}  // namespace mg::ui
