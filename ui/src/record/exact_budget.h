#pragma once
// The budget sums before clamping, for the comparisons of the rule set and the width checks of
// the store: a document can carry figures whose sums leave the fields' widths.

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/catalogue/qualities.h"
#include "src/record/character_state.h"
#include "src/record/width.h"

namespace mg::ui {

// Karma of the selections whose catalogue quality has the given type.
std::int64_t exact_quality_karma(const std::vector<QualitySelection>& selections,
                                 const QualityListData& qualities, std::string_view type);
std::int64_t exact_attribute_points(const Attributes& attributes);
std::int64_t exact_karma_on_attributes(const Attributes& attributes, std::uint8_t allowance);
std::int64_t exact_karma_on_skills(const SkillSet& skills, std::uint8_t allowance);
std::int64_t exact_karma_in_step4(const CharacterState& character, std::uint8_t attribute_allowance,
                                  std::uint8_t skill_allowance);
WideInt exact_gear_cost(const std::vector<GearItem>& lines);

}  // namespace mg::ui
